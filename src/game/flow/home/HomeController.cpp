/*
 * What the profile store holds decides what the player sees when the home scene's component is
 * enabled. Post-match data leads to a result screen and ends the set-up there, without bars or a
 * resume offer. Otherwise the home screen and bars come first, so that the dialog for a saved run
 * is pushed over them.
 */
#include "game/flow/home/HomeController.h"

#include "engine/base/Describe.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PaidStart.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/ui/ScreenContracts.h"
#include "game/ui/frontend/Bars.h"

namespace vx::game {

void HomeController::Describe(TypeBuilder<HomeController>& type) {
    type.Field("m_homeScreenPrefab", &HomeController::m_homeScreenPrefab)
        .Field("m_gameCompleteScreenPrefab", &HomeController::m_gameCompleteScreenPrefab)
        .Field("m_lootRewardScreenPrefab", &HomeController::m_lootRewardScreenPrefab)
        .Field("m_topBarPrefab", &HomeController::m_topBarPrefab)
        .Field("m_bottomBarPrefab", &HomeController::m_bottomBarPrefab);
}

void HomeController::OnEnable() {
    GetService<GameService>().Initialize();
    GetService<NotificationService>().Initialize();
    GetService<UserInterfaceService>().TransitionOpen();
    RefundUnbegunStart();
    if (GetService<PlayerProfileService>().Exists<PostMatchPlayerProfileData>()) return ShowResults();
    ShowHome();
    OfferSavedRun();
}

void HomeController::ShowResults() {
    // Any winner other than FRIENDLY_TEAM leads to the loot reward screen. Both prefabs need an
    // IGameOverScreen, because the callback uses it without a test.
    const bool won = GetService<PlayerProfileService>().Load<PostMatchPlayerProfileData>().WinningTeam == FRIENDLY_TEAM;
    GetService<ScreenService>().ChangeScreen(
        (won ? m_gameCompleteScreenPrefab : m_lootRewardScreenPrefab).Get(),
        [](ScreenController& screen) { screen.GetComponent<IGameOverScreen>()->Initialise(); });
}

void HomeController::ShowHome() {
    GetService<ScreenService>().ChangeScreen(m_homeScreenPrefab.Get());
    auto& bars = GetService<BarsService>();
    if (const auto topBar = bars.SetBar(BarSlot::Top, m_topBarPrefab)) topBar->Initialise();
    bars.SetBar(BarSlot::Bottom, m_bottomBarPrefab);
}

void HomeController::OfferSavedRun() {
    auto& store = GetService<PlayerProfileService>();
    if (!store.Exists<MatchProfileData>()) return;
    const auto& run = store.Load<MatchProfileData>();
    // The dialog looks up the same key and uses the definition unchecked, so a run whose key finds
    // none must not reach it. Such a run, like one from another match mode, is deleted, so it is
    // not offered on the next visit either.
    if (run.matchMode != MatchMode::SinglePlayer ||
        !GetService<GameService>().DefinitionWithKey(run.gameDefinitionKey)) {
        return store.Delete<MatchProfileData>();
    }
    GetService<DialogStackService>().Push(*GetService<UserInterfaceService>().RestoreGamePopupController());
}

} // namespace vx::game
