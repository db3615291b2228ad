#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class FtueGameModeDefinition;
class GameService;
class PlayerProfileService;
class ScriptableInstaller;
class SplashScreenController;
class UserInterfaceService;

// The first thing that runs. It shows the splash screen, and leads on to the home scene or, for a new player, straight
// into the tutorial.
class BootController : public Component {
public:
    static void Describe(TypeBuilder<BootController>& type);

private:
    void Awake() override;
    void Start() override;
    void ShowSplash() const;
    void StartTutorial() const;
    Routine GoHome();

    ServiceRef<GameService> m_gameService;
    ServiceRef<PlayerProfileService> m_playerProfileService;
    ServiceRef<UserInterfaceService> m_userInterfaceService;
    float m_splashShowTime = 2;
    Ref<FtueGameModeDefinition> m_ftueGameModeDefinition;
    Ref<ScriptableInstaller> m_serviceInstaller;
    Ref<SplashScreenController> m_splashScreenPrefab;
};

} // namespace vx::game
