#pragma once

#include "engine/content/Asset.h"
#include "engine/replication/NetworkListener.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class GameService;
class MessageService;
class NetworkService;

// The base of components that hear about the session, and the events that belong to no entity, while they are enabled.
class GlobalNetworkListener : public NetworkListener, public INetworkEventListener {};

// Runs the game's side of a session: it installs the protocol and the pool, creates the host's session, hands out the
// player slots, and turns what happens into messages. Until the game's scene is up there is no game mode to lead the
// player home after a failure, so it does that too.
class NetworkGlobalEventListener final : public GlobalNetworkListener {
private:
    void OnNetworkStartBegin() override;
    void OnNetworkStartDone() override;
    void OnNetworkStartFailed() override;
    void OnNetworkShutdownBegin(ShutdownActions& whenDone, DisconnectReason reason) override;
    void SessionListUpdated(const SessionList& sessions) override;
    void SessionSceneLoaded() override { m_inGameScene = true; }
    void ConnectRequest(const Endpoint& requester, const Token& connectToken) override;
    void ConnectFailed(const Endpoint&) override;
    void ConnectRefused(const Endpoint&) override;
    void Disconnected(const Connection& connection) override;
    void EntityAttached(NetworkEntity& entity) override;
    void EntityDetached(NetworkEntity& entity) override;

    struct Failure {
        std::string title;
        std::string message;
    };

    void CreateSession();
    void GiveUp(Failure failure, DisconnectReason reason);
    void OnShutdownDone(DisconnectReason reason, bool wasStartingGame);
    void ReturnHome(DisconnectReason reason);

    ServiceRef<NetworkService> m_networkService;
    ServiceRef<GameService> m_gameService;
    ServiceRef<MessageService> m_messageService;
    Ref<GameObject> m_poolObject;
    std::optional<Failure> m_failure;
    bool m_hostDisconnected = false;
    bool m_inGameScene = false;
};

} // namespace vx::game
