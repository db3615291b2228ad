/*
 * Turns a press on PLAY into a dialog or a started game. For a solo run the payment and the start
 * are apart: Pay takes the energy and keeps the dungeon in m_paidFor, the top bar counts down and
 * broadcasts a UITransitionMessage, and OnTransitionMessage then starts the kept dungeon. During
 * that wait the press handler ignores further taps and the bars stay locked. OnDisable ends the
 * wait and unlocks them.
 */
#include "game/ui/frontend/PlayGameButtonController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/messages/MessageService.h"
#include "game/core/services/EditorService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/ui/frontend/Bars.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {
namespace {

bool IsSolo() { return Profile().m_gameMode == PlayerProfileData::GameMode::Solo; }

} // namespace

void PlayGameButtonController::Describe(TypeBuilder<PlayGameButtonController>& type) {
    type.Field("m_connectionScreenPrefab", &PlayGameButtonController::m_connectionScreenPrefab)
        .Field("m_joinOrHostGameDialog", &PlayGameButtonController::m_joinOrHostGameDialog)
        .Field("m_advertsPrefab", &PlayGameButtonController::m_advertsPrefab)
        .Field("m_modeDescriptionText", &PlayGameButtonController::m_modeDescriptionText)
        .Field("m_costHolder", &PlayGameButtonController::m_costHolder)
        .Field("m_buttonPressAudioClip", &PlayGameButtonController::m_buttonPressAudioClip)
        .Field("m_startAdventureAudioClip", &PlayGameButtonController::m_startAdventureAudioClip)
        .Method("OnButtonPress", &PlayGameButtonController::OnButtonPress);
}

void PlayGameButtonController::OnButtonPress() {
    // A second tap during the countdown would otherwise take the price again. The reference stays
    // set after the start too, so taps are ignored until OnDisable clears it.
    if (m_paidFor) return;
    const auto dungeon = SelectedDungeon();
    if (!dungeon) return ShowPopup("Coming Soon!", "New Dungeons coming soon!");
    // The carousel shows every dungeon and the tiles only check their own taps, so the level is checked here too:
    // otherwise a locked dungeon could be played by swiping to it.
    if (!IsUnlocked(*dungeon)) return ShowUnlockCriteriaDialog(*dungeon);

    if (!IsSolo()) {
        GetService<DialogStackService>().Push(*m_joinOrHostGameDialog);
    } else if (GetService<EditorService>().DisableEnergy()) {
        // With energy switched off there is no payment, and so no counter to wait for; the game
        // starts within the press.
        StartGame(*dungeon);
    } else if (Profile().m_energy >= PlayerProfileData::ENERGY_COST) {
        // Reached with exactly the price too, which leaves zero energy.
        Pay(*dungeon);
    } else {
        PlaySound(m_buttonPressAudioClip);
        GetService<DialogStackService>().Push(*m_advertsPrefab);
    }
}

void PlayGameButtonController::OnEnable() {
    SelectionWidget::OnEnable();
    GetService<MessageService>().RegisterListener(this, &PlayGameButtonController::OnTransitionMessage);
}

void PlayGameButtonController::OnDisable() {
    SelectionWidget::OnDisable();
    m_paidFor = nullptr;
    // Pay locked the bars, and nothing else in this class unlocks them.
    GetService<BarsService>().SetLocked(false);
}

void PlayGameButtonController::Refresh() {
    m_modeDescriptionText->SetText(IsSolo() ? "SINGLE PLAYER" : "MULTIPLAYER");
    // The price shows just for a solo run with a dungeon selected; the host-or-join path takes no
    // energy here.
    m_costHolder->SetActive(IsSolo() && SelectedDungeon());
}

void PlayGameButtonController::OnTransitionMessage(const Messages::UITransitionMessage& message) {
    // Coins report with the same message, so the type is checked; an energy report with nothing
    // paid for is passed over.
    if (m_paidFor && message.resourceType == ResourceType::Energy) StartGame(*m_paidFor);
}

void PlayGameButtonController::Pay(GameModeDefinition& dungeon) {
    // Written with the energy, so that a game stopped before the run begins pays it back (PaidStart.h).
    Profile().m_startPaidFor = true;
    AdjustResource(ResourceType::Energy, -PlayerProfileData::ENERGY_COST);
    m_paidFor = dungeon;
    // Another tab would take this button away, and the paid run with it.
    GetService<BarsService>().SetLocked(true);
    PlaySound(m_startAdventureAudioClip);
    Announce(PLAY_STARTED);
}

void PlayGameButtonController::StartGame(const GameModeDefinition& dungeon) {
    ConnectionScreenController::Open(*m_connectionScreenPrefab, dungeon);
}

} // namespace vx::game
