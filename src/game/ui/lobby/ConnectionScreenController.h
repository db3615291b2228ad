#pragma once

#include "engine/replication/Session.h"
#include "game/core/ui/ScreenService.h"
#include "game/flow/modes/GameConfiguration.h"
#include "game/ui/ScreenContracts.h"

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vx::game {

class GameModeDefinition;

// The way into every game. It shows how connecting goes, turns its logo once and then starts the game.
class ConnectionScreenController : public ScreenController, public IGameConnection {
public:
    static void Describe(TypeBuilder<ConnectionScreenController>& type);

    // Each of these puts the screen in the place of the front end, with its bars and dialogs. This one is for a run
    // alone.
    static void Open(const ConnectionScreenController& prefab, const GameModeDefinition& dungeon);
    static void OpenAsHost(const ConnectionScreenController& prefab, const GameModeDefinition& dungeon);
    // Networking is running as a client.
    static void OpenAsClient(const ConnectionScreenController& prefab, Session session, std::string status);

    void Connect(const GameConfiguration& configuration, bool startNetworking) override;
    void CancelConnectionButton();

private:
    static ConnectionScreenController& Show(const ConnectionScreenController& prefab, std::string status);
    void OnEnable() override;
    void OnDisable() override;
    void StartGame();
    void StopTurning();

    Ref<Image> m_logoImage;
    Ref<Text> m_titleText;
    Ref<GameObject> m_cancelButton;
    GameConfiguration m_configuration;
    std::optional<Session> m_sessionToJoin;
    bool m_startNetworking = false;
    bool m_started = false;
};

} // namespace vx::game
