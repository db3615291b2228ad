#pragma once

#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "engine/replication/Session.h"

namespace vx {
class NetworkEntity;
}

namespace vx::game {

class DialogStackService;
class GameService;
class GenericPopupController;
class MessageService;
class PlayerProfileService;

// The game's side of a session: this peer's name and slot, the connecting screen's status line, the error popup, and
// the notices through which the rest of the game hears of entities and of sessions to join.
class NetworkService : public Service {
public:
    static void Describe(TypeBuilder<NetworkService>& type);
    static NetworkService& Instance() { return GetService<NetworkService>(); }

    // The local player's.
    std::string Name() const;
    std::string GetRandomBotName() const;

    // The host is slot 0. On a client both throw until it has been accepted.
    int SlotIndex() const;
    int SlotCount() const;
    bool IsGameFull() const;
    // A client's connection to its host.
    std::optional<Connection> LocalConnection() const;
    // A player who is not there counts as over.
    int PlayersWithGameOver() const;

    // The scene of the session that a host creates.
    const std::string& Scene() const { return m_scene; }
    void SetScene(std::string scene) { m_scene = std::move(scene); }
    // From a client's request to join until it fails or the connection ends. Session lists are ignored meanwhile.
    bool IsConnecting() const { return m_connecting; }
    void SetConnecting(bool connecting) { m_connecting = connecting; }
    // Set when the first zone activates, and cleared when networking starts. Nobody can join a started match.
    bool MatchStarted() const { return m_matchStarted; }
    void SetMatchStarted(bool started);

    void SetStatusText(std::string text);
    void Error(const std::string& title, const std::string& message);
    void QuitGame();
    bool IsQuitting() const;

    Multicast<NetworkEntity&> EntityAttached;
    Multicast<NetworkEntity&> EntityDetached;
    // On the host, after the entities of a client whose link is gone have detached.
    Multicast<const Connection&> ClientLost;
    // Whenever the list has changed, unless it is empty.
    Multicast<const SessionList&> OnSessionListUpdated;

private:
    void OnEnable() override;

    ServiceRef<MessageService> m_messageService;
    ServiceRef<PlayerProfileService> m_playerProfileService;
    ServiceRef<GameService> m_gameService;
    ServiceRef<DialogStackService> m_dialogStackService;
    Ref<GenericPopupController> m_genericPopupPrefab;
    std::vector<std::string> m_botFirstNames;
    std::vector<std::string> m_botSecondNames;
    bool m_allowJoinInProgress = false;

    std::string m_scene;
    bool m_connecting = false;
    bool m_matchStarted = false;
};

} // namespace vx::game
