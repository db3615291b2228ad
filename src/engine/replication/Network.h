#pragma once

#include "engine/replication/NetworkEntity.h"
#include "engine/replication/NetworkListener.h"

namespace vx {

class Peer;
class Protocol;
class Transport;

// How this process reaches others. Read whenever networking starts.
struct NetworkSettings {
    // The host's port. Without one it takes the first free of the default ports; with 0, any free port.
    std::optional<std::uint16_t> port;
    // Where a client asks for sessions. With none it broadcasts to the default ports of the local network.
    std::vector<Endpoint> findHosts;
    // Binds and asks this machine only.
    bool loopbackOnly = false;
    // A bad link, for tests: the share of arriving datagrams that is lost, and how long the others take.
    float lossPercent = 0;
    int delayMilliseconds = 0;
    // Takes the place of UDP.
    std::function<std::unique_ptr<Transport>()> openTransport;
};

// The current world's networking. A host and its clients form a star, in which the host relays what each peer says
// about its own entities. Single player is the same host without a socket.
//
// Starting and shutting down are asynchronous, and NetworkListeners hear how they go. All of it runs on real time, so
// also while the game is paused.
class Network : public System {
public:
    Network();
    ~Network() override;

    static NetworkSettings& Settings() { return Self().m_settings; }
    // What the peers can say to each other, and where entities' objects come from. Both must last until the shutdown.
    static void Install(const Protocol& protocol, IPrefabPool& pool);

    // A start that is asked for during a shutdown waits for its end. Throws while networking runs.
    static void StartSinglePlayer() { Self().RequestStart(Role::SinglePlayer); }
    static void StartServer() { Self().RequestStart(Role::Server); }
    static void StartClient() { Self().RequestStart(Role::Client); }
    // Begins in the next frame. Does nothing when networking is off or already shutting down.
    static void Shutdown(DisconnectReason reason = DisconnectReason::Disconnected);

    // From the request to start until the shutdown is done.
    static bool IsRunning() { return Self().m_role != Role::None; }
    static bool IsShuttingDown() { return Self().m_shutdownReason.has_value(); }
    // True in single player too.
    static bool IsServer() { return IsRunning() && !IsClient(); }
    static bool IsClient() { return Self().m_role == Role::Client; }
    static bool IsSinglePlayer() { return Self().m_role == Role::SinglePlayer; }

    // On the host: loads the scene here and on every client that joins, and offers the session to those who ask.
    static void CreateSession(std::string name, Token hostData, std::string_view scene);
    // A closed session is listed as such and refuses everyone.
    static void SetSessionOpen(bool open);
    static void Accept(const Endpoint& requester, Token acceptToken = {});
    // On a client.
    static void Join(const Session& session, Token connectToken = {});

    static std::vector<Connection> Connections();
    // None on the host, and on a client that has not been accepted.
    static std::optional<Connection> ServerConnection();
    // The round trip to the host in seconds; 0 on the host.
    static float Ping();
    // The port that this peer has bound, or 0.
    static std::uint16_t Port();
    // Of UDP payload, since the start.
    static std::uint64_t BytesReceived();
    static std::uint64_t BytesSent();

    // Creates an entity that this peer owns from a template that the protocol lists. It attaches inside the call.
    static GameObject& Instantiate(const GameObject& original, Vec3 position = {}, Quat rotation = {},
                                   Token attachToken = {});
    // Detaches inside the call. Does nothing unless the object's entity is attached and this peer owns it.
    static void Destroy(GameObject& object, Token detachToken = {});
    static Ref<NetworkEntity> FindEntity(EntityId id);
    // The attached entities, oldest first.
    static std::vector<Ref<NetworkEntity>> Entities();

    // Queues an event for the NetworkListeners of the chosen peers.
    template <Packable E>
    static void Send(E event, GlobalTargets targets = GlobalTargets::Everyone,
                     Reliability = Reliability::ReliableOrdered) {
        QueueGlobal(OutgoingEvent(event), targets, HOST_PEER);
    }
    template <Packable E>
    static void Send(E event, const Connection& connection, Reliability = Reliability::ReliableOrdered) {
        QueueGlobal(OutgoingEvent(event), GlobalTargets::OneConnection, connection.id);
    }

    static std::vector<Ref<Component>> Listeners();
    // Calls something on every listener, each behind its own guard.
    static void Notify(const std::function<void(NetworkListener&)>& call);

private:
    friend class NetworkEntity;
    friend class NetworkListener;
    enum class Role { None, SinglePlayer, Server, Client };
    enum class Stage { Off, Starting, Running, Closing };

    static Network& Self() { return World::Get<Network>(); }
    static Peer& RunningPeer();
    static const Transport* OpenTransport();
    static void QueueGlobal(const OutgoingEvent& event, GlobalTargets targets, PeerId addressee);

    void RequestStart(Role role);
    void Receive();
    void Begin();
    std::unique_ptr<Peer> OpenPeer();
    void BeginShutdown();
    void FinishShutdown();
    void OnQuitting();

    NetworkSettings m_settings;
    std::vector<Ref<NetworkListener>> m_listeners;
    const Protocol* m_protocol = nullptr;
    Ref<IPrefabPool> m_pool;
    std::unique_ptr<Peer> m_peer;
    Role m_role = Role::None;
    Role m_nextRole = Role::None;
    Stage m_stage = Stage::Off;
    std::optional<DisconnectReason> m_shutdownReason;
    NetworkListener::ShutdownActions m_whenShutDown;
    bool m_quitting = false;
    bool m_holdingQuit = false;
};

} // namespace vx
