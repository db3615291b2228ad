#pragma once

#include "game/core/ui/ScreenService.h"
#include "game/flow/modes/GameConfiguration.h"
#include "game/ui/ScreenContracts.h"

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vx::game {

// Every game is started through this screen: it turns its logo once and then starts what it was given.
class ConnectionScreenController : public ScreenController, public IGameConnection {
public:
    static void Describe(TypeBuilder<ConnectionScreenController>& type);

    void Connect(const GameConfiguration& configuration, bool startNetworking) override;
    void CancelButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartGame();
    void StopLogo();

    Ref<Image> m_logoImage;
    Ref<Text> m_titleText;
    Ref<GameObject> m_cancelButton;
    std::optional<GameConfiguration> m_configuration;
    bool m_startNetworking = false;
};

} // namespace vx::game
