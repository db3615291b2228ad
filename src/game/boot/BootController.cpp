/*
 * Boots the game in two steps. Awake sets up the services, the graphics settings and the splash
 * screen; Start then picks between the home scene and the tutorial from the player's saved
 * records. The splash asks the injection context for a service, so it depends on the bindings that
 * Awake installs first. The way home waits out the splash time in a coroutine, while the tutorial
 * starts without that wait.
 */
#include "game/boot/BootController.h"

#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "game/boot/ServiceInstaller.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/boot/Splash.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/SettingsRecords.h"
#include "game/core/services/ServiceDependencyInjectionContext.h"
#include "game/core/services/VersionService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"

namespace vx::game {

void BootController::Describe(TypeBuilder<BootController>& type) {
    // The strings are names of their own, two of them with a leading underscore that the member
    // lacks, so renaming a member does not call for a change here.
    type.Field("m_splashShowTime", &BootController::m_splashShowTime)
        .Field("m_ftueGameModeDefinition", &BootController::m_ftueGameModeDefinition)
        .Field("_serviceInstaller", &BootController::m_serviceInstaller)
        .Field("_splashScreenPrefab", &BootController::m_splashScreenPrefab);
}

void BootController::Awake() {
    // Must come first: ShowSplash, at the end of Awake, resolves VersionService from the context
    // that this fills.
    m_serviceInstaller->InstallBindings();
    m_playerProfileService->Load<GraphicSettingsProfileData>().ApplyGraphicSettings();
    Device::Current().keepScreenAwake = true;
    ShowSplash();
}

void BootController::Start() {
    StartWorldRoutine(AnalyticsService::StartUp());
    // The tutorial is marked as done by its results screen, which the player may not have reached.
    const bool resultsAreDue = m_playerProfileService->Exists<PostMatchPlayerProfileData>();
    // Either sign is enough. With a post-match record present the player goes home even if
    // m_ftueCompleted is still false, and the profile is not loaded for this test.
    if (resultsAreDue || m_playerProfileService->Load<PlayerProfileData>().m_ftueCompleted) {
        StartRoutine(GoHome());
    } else {
        StartTutorial();
    }
}

void BootController::ShowSplash() const {
    m_userInterfaceService->ScreenService()
        .ChangeScreen(*m_splashScreenPrefab)
        .SetBuildInformationText(ServiceDependencyInjectionContext::Resolve<VersionService>()->VersionInternal());
}

void BootController::StartTutorial() const {
    m_gameService->Initialize();
    m_userInterfaceService->NotificationService().Initialize();
    m_gameService->StartGame(m_ftueGameModeDefinition->DefaultConfiguration(), true);
}

Routine BootController::GoHome() {
    auto& profile = m_playerProfileService->Load<PlayerProfileData>();
    profile.m_gameMode = PlayerProfileData::GameMode::Solo;
    // Saved before the wait, so the return to Solo is kept even if the routine never gets past the
    // splash.
    m_playerProfileService->Save(profile);

    co_await Seconds(m_splashShowTime);
    m_userInterfaceService->SetTransitionType(TransitionType::FadeToWhite);
    // The load is handed to the closing transition as its callback, not run straight after the
    // request.
    m_userInterfaceService->TransitionClose([] { Scenes::Load(std::string(GameService::HOME_SCENE)); });
}

} // namespace vx::game
