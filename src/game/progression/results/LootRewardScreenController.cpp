/*
 * Banks the finished run, then stages its results as a chain: header blocks, experience bar,
 * coins, items, and last the prompt to continue. From the bar onwards, a UITransitionMessage from
 * one step sets off the next through OnTransition; a run without experience goes straight from the
 * header to the loot. A press once the prompt is up ends the listening, deletes the saved run and
 * loads the home scene. The steps load the run afresh when they need it, so the deletion has to
 * come after all of them.
 */
#include "game/progression/results/LootRewardScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actors/teams/TeamModel.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/results/LootButtonController.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/progression/results/RunBanking.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float PROMPT_PUNCH_SECONDS = 0.25f;

PostMatchPlayerProfileData& Run() { return GetService<PlayerProfileService>().Load<PostMatchPlayerProfileData>(); }

} // namespace

void LootRewardScreenController::Describe(TypeBuilder<LootRewardScreenController>& type) {
    type.Field("m_titleText", &LootRewardScreenController::m_titleText)
        .Field("m_stageTitleText", &LootRewardScreenController::m_stageTitleText)
        .Field("m_stageNumberText", &LootRewardScreenController::m_stageNumberText)
        .Field("m_lootHolderTransform", &LootRewardScreenController::m_lootHolderTransform)
        .Field("m_lootButtonPrefab", &LootRewardScreenController::m_lootButtonPrefab)
        .Field("m_playerLevelBar", &LootRewardScreenController::m_playerLevelBar)
        .Field("m_characterData", &LootRewardScreenController::m_characterData)
        .Field("m_tapToContinueHolder", &LootRewardScreenController::m_tapToContinueHolder)
        .Field("m_skullHolder", &LootRewardScreenController::m_skullHolder)
        .Field("m_roomHolder", &LootRewardScreenController::m_roomHolder)
        .Field("m_lootHolder", &LootRewardScreenController::m_lootHolder)
        .Field("m_lootScrollViewHolder", &LootRewardScreenController::m_lootScrollViewHolder)
        .Field("m_wonEmblem", &LootRewardScreenController::m_wonEmblem)
        .Field("m_lostEmblem", &LootRewardScreenController::m_lostEmblem)
        .Field("m_continueButton", &LootRewardScreenController::m_continueButton)
        .Field("m_buttonPressedClip", &LootRewardScreenController::m_buttonPressedClip)
        .Method("OnScreenPress", &LootRewardScreenController::OnScreenPress);
}

void LootRewardScreenController::Initialise() {
    GetService<MessageService>().RegisterListener(this, &LootRewardScreenController::OnTransition);
    // Puts back whatever an earlier showing left: the spent press, the item index, the locked
    // button and the old counters.
    m_buttonPressed = false;
    m_equipmentCount = 0;
    m_continueButton->SetInteractable(true);
    for (const Ref<GameObject>& counter : m_lootHolderTransform->Children()) counter->Destroy();
    for (const auto& block : {m_tapToContinueHolder, m_roomHolder, m_lootHolder, m_lootScrollViewHolder})
        block->SetActive(false);
    m_playerLevelBar->Object().SetActive(false);

    // Comes before ShowOutcome, which reads the account opened here and the level the profile has
    // reached after banking.
    BankRun(Run(), m_characterData->MetaXPData());
    ShowOutcome();
    StartRoutine(RevealHeader());
}

void LootRewardScreenController::OnScreenPress() {
    // The prompt is tested first, so a press that comes too early does not use up the flag; after
    // that, one press counts.
    if (!m_tapToContinueHolder->IsActiveSelf() || std::exchange(m_buttonPressed, true)) return;
    PlaySound(m_buttonPressedClip);
    m_continueButton->SetInteractable(false);
    // The last item can bring up the prompt with ITEM_SHOWN and still announce COUNTED during the
    // fade, when its run is already deleted.
    GetService<MessageService>().UnregisterListeners(this);
    // In this order, or a finished run could be offered for resuming.
    GetService<PlayerProfileService>().Delete<MatchProfileData>();
    GetService<PlayerProfileService>().Delete<PostMatchPlayerProfileData>();

    auto& ui = GetService<UserInterfaceService>();
    ui.SetTransitionType(TransitionType::FadeToWhite);
    ui.TransitionClose([] {
        GetService<ScreenService>().ChangeScreen(nullptr);
        Scenes::Load("Home");
    });
}

void LootRewardScreenController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void LootRewardScreenController::ShowOutcome() {
    const PostMatchPlayerProfileData& run = Run();
    const bool won = run.WinningTeam == FRIENDLY_TEAM;
    m_titleText->SetText(won ? "DUNGEON CLEARED" : "GAME OVER");
    m_stageTitleText->SetText("ZONE REACHED: ");
    m_stageNumberText->SetText(won ? "END" : run.ReachedZoneName);
    m_wonEmblem->SetActive(won);
    m_lostEmblem->SetActive(!won);
    // The profile already holds the new level, so the starting point comes from the account.
    m_playerLevelBar->Initialise(run.Account.xpBefore, run.Account.xpGained, run.Account.levelBefore,
                                 Profile().m_playerLevel);
}

void LootRewardScreenController::OnTransition(const Messages::UITransitionMessage& message) {
    const std::string& name = message.componentName;
    // Sent by the bar when its rack-up ends. RevealHeader calls RevealLoot itself if it started no
    // rack-up, so one of the two paths leads to the loot.
    if (name == PlayerLevelBarController::MESSAGE_NAME) StartRoutine(RevealLoot());
    if (name == LootButtonController::COUNTED || name == LootButtonController::ITEM_SHOWN) RevealNext();
}

Routine LootRewardScreenController::RevealHeader() {
    const std::array<Ref<GameObject>, 3> blocks{m_skullHolder, m_roomHolder, m_playerLevelBar->Object()};
    for (const Ref<GameObject>& block : blocks) {
        ScaleIn(*block);
        co_await Seconds(SCALE_IN_TRANSITION_TIME);
    }
    if (Run().Account.xpGained > 0) {
        m_playerLevelBar->StartRackUp();
    } else {
        co_await RevealLoot();
    }
}

Routine LootRewardScreenController::RevealLoot() {
    const std::array blocks{m_lootHolder, m_lootScrollViewHolder};
    for (const Ref<GameObject>& block : blocks) {
        ScaleIn(*block);
        co_await Seconds(SCALE_IN_TRANSITION_TIME);
    }
    // Shown even for 0 coins, because its COUNTED message is what starts the items.
    AddCounter().Initialise(Run().m_coins, Run().Account.thiefBonus, nullptr);
}

void LootRewardScreenController::RevealNext() {
    const std::vector<InventoryData>& loot = RunLoot();
    while (m_equipmentCount < loot.size()) {
        // The index moves on as the item is taken, so the two messages of one item bring up two
        // different ones. An item without a view gets no counter and would send no message, so the
        // loop goes on to the next.
        const InventoryData& item = loot[m_equipmentCount++];
        const InventoryViewData* view = GetService<InventoryService>().GetViewItem(item.m_key);
        if (view) return AddCounter().Initialise(item.m_count, 0, view);
    }
    // With the loot used up, a late message may land here again and must not restart the prompt.
    if (!m_tapToContinueHolder->IsActiveSelf()) {
        tween::Complete(*m_tapToContinueHolder);
        m_tapToContinueHolder->SetActive(true);
        tween::PunchScale(*m_tapToContinueHolder, Vec3(1), PROMPT_PUNCH_SECONDS, 0, 0).SetEase(Ease::InOutSine);
    }
}

// The prefab must carry a LootButtonController. Counters hang below the holder whose children
// Initialise destroys.
LootButtonController& LootRewardScreenController::AddCounter() {
    return *Instantiate(*m_lootButtonPrefab, m_lootHolderTransform.Get()).GetComponent<LootButtonController>();
}

} // namespace vx::game
