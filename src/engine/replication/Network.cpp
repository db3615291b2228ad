/*
 * Moves networking through the stages Off, Starting, Running and Closing, and passes the static
 * calls on to the open peer. RequestStart and Shutdown only record what is wanted; Receive acts on
 * it in the NetworkReceive phase, so a shutdown asked for by a listener or an event does not
 * destroy the peer that is calling it. Closing lasts until the peer's links are gone, and only
 * then does a start that was asked for meanwhile go ahead.
 */
#include "engine/replication/Network.h"

#include "engine/platform/Device.h"
#include "engine/replication/Peer.h"

namespace vx {
namespace {

// Turns a call made in the wrong role into an error: Join on a host fails with "this peer cannot
// join a session".
template <class Role> Role& As(Peer& peer, std::string_view action) {
    Role* const role = dynamic_cast<Role*>(&peer);
    if (!role) Fail("this peer cannot {}", action);
    return *role;
}

} // namespace

Network::Network() {
    World::On(Phase::NetworkReceive).Add(this, &Network::Receive);
    World::On(Phase::OwnerSimulation).Add(this, [this] {
        if (m_peer) m_peer->Replication().Entities().SimulateOwned();
    });
    World::On(Phase::NetworkStep).Add(this, [this] {
        if (m_peer) m_peer->Step();
    });
    Device::Current().Quitting.Add(this, &Network::OnQuitting);
    // Skips the Closing stage. Entities destroyed after this find no peer, which
    // NetworkEntity::OnDestroy allows for.
    World::Current().Closing.Add(this, [this] { m_peer.reset(); });
}

// Defined here because the header only declares Peer, and destroying m_peer needs the whole class.
Network::~Network() = default;

void Network::Install(const Protocol& protocol, IPrefabPool& pool) {
    Self().m_protocol = &protocol;
    Self().m_pool = pool;
}

void Network::RequestStart(Role role) {
    if (m_quitting) return;
    // Parks the role for FinishShutdown. A later request replaces it, so the last one wins.
    if (m_shutdownReason) {
        m_nextRole = role;
        return;
    }
    if (m_stage != Stage::Off) Fail("networking is already running");
    // IsRunning goes by the role, so it is true from here on, while RunningPeer still fails until
    // Begin has opened a peer.
    m_role = role;
    m_stage = Stage::Starting;
}

void Network::Shutdown(DisconnectReason reason) {
    Network& self = Self();
    // Also cancels a parked start: StartServer and then Shutdown, both during a shutdown, leave
    // networking off. The first reason given is the one that listeners hear.
    self.m_nextRole = Role::None;
    if (IsRunning() && !self.m_shutdownReason) self.m_shutdownReason = reason;
}

// The order lets one call pass through several stages. When OpenPeer fails, Begin asks for a
// shutdown, BeginShutdown tells the listeners, and with no peer to wait for FinishShutdown runs at
// once. With links to close, Closing lasts over further calls, in which the peer must still
// receive.
void Network::Receive() {
    if (m_stage == Stage::Starting) Begin();
    if (m_stage == Stage::Running && m_shutdownReason) BeginShutdown();
    if (m_peer) m_peer->Receive();
    if (m_stage == Stage::Closing && (!m_peer || m_peer->HasLeft())) FinishShutdown();
}

void Network::Begin() {
    m_stage = Stage::Running;
    Notify(&NetworkListener::OnNetworkStartBegin);
    // A listener may have called Shutdown just now. Then no peer is opened, and neither
    // OnNetworkStartDone nor OnNetworkStartFailed follows.
    if (m_shutdownReason) return;
    m_peer = OpenPeer();
    if (m_peer) return Notify(&NetworkListener::OnNetworkStartDone);
    Notify(&NetworkListener::OnNetworkStartFailed);
    Shutdown(DisconnectReason::Error);
}

std::unique_ptr<Peer> Network::OpenPeer() {
    if (!m_protocol || !m_pool) {
        LogError("networking cannot start without a protocol and a pool");
        return nullptr;
    }
    if (m_role == Role::SinglePlayer) return std::make_unique<HostPeer>(*m_protocol, *m_pool, nullptr);

    const auto openUdp = m_role == Role::Server ? OpenUdpHost : OpenUdpClient;
    // A custom transport takes precedence for server and client alike; single player has returned
    // before this.
    std::unique_ptr<Transport> transport = m_settings.openTransport ? m_settings.openTransport() : openUdp(m_settings);
    if (!transport) {
        LogWarning("networking cannot start: the port is in use");
        return nullptr;
    }
    if (m_role == Role::Server) return std::make_unique<HostPeer>(*m_protocol, *m_pool, std::move(transport));
    return std::make_unique<ClientPeer>(*m_protocol, *m_pool, std::move(transport), SearchAddresses(m_settings));
}

// The entities outlast the links. So the other peers hear of the leave while they still have everything to save their
// run from, and here no frame passes between the last detach and "done".
void Network::BeginShutdown() {
    m_stage = Stage::Closing;
    Notify([this](NetworkListener& listener) { listener.OnNetworkShutdownBegin(m_whenShutDown, *m_shutdownReason); });
    if (m_peer) m_peer->Leave();
}

void Network::FinishShutdown() {
    if (m_peer) m_peer->Replication().DetachAll();
    m_peer.reset();
    m_role = Role::None;
    m_stage = Stage::Off;
    m_shutdownReason.reset();
    // The stage, role and reason are reset first, so that an action can itself start networking.
    // The list is emptied before the loop, so no action runs again at the next shutdown.
    for (const auto& action : std::exchange(m_whenShutDown, {})) Guarded("Network", action);

    if (std::exchange(m_holdingQuit, false)) --Device::Current().quitHolds;
    const Role next = std::exchange(m_nextRole, Role::None);
    // If an action has already started networking, the parked role is dropped, since RequestStart
    // would fail.
    if (next != Role::None && !IsRunning()) RequestStart(next);
}

void Network::OnQuitting() {
    m_quitting = true;
    // Takes at most one hold however often this runs, and FinishShutdown gives it back. Without
    // networking there is no shutdown to wait for, so none is taken.
    if (IsRunning() && !std::exchange(m_holdingQuit, true)) ++Device::Current().quitHolds;
    Shutdown();
}

Peer& Network::RunningPeer() {
    if (!Self().m_peer) Fail("networking is not running");
    return *Self().m_peer;
}

void Network::CreateSession(std::string name, Token hostData, std::string_view scene) {
    As<HostPeer>(RunningPeer(), "create a session").CreateSession(std::move(name), std::move(hostData), scene);
}

void Network::SetSessionOpen(bool open) {
    // Unlike CreateSession, this does nothing on a client or without a peer.
    if (auto* const host = dynamic_cast<HostPeer*>(Self().m_peer.get())) host->SetOpen(open);
}

void Network::Accept(const Endpoint& requester, Token acceptToken) {
    As<HostPeer>(RunningPeer(), "accept others").Accept(requester, std::move(acceptToken));
}

void Network::Join(const Session& session, Token connectToken) {
    As<ClientPeer>(RunningPeer(), "join a session").Join(session, std::move(connectToken));
}

std::vector<Connection> Network::Connections() {
    return Self().m_peer ? Self().m_peer->Connections() : std::vector<Connection>();
}

std::optional<Connection> Network::ServerConnection() {
    const std::vector<Connection> connections = Connections();
    return IsClient() && !connections.empty() ? std::optional(connections.front()) : std::nullopt;
}

const Transport* Network::OpenTransport() { return Self().m_peer ? Self().m_peer->Link() : nullptr; }
float Network::Ping() { return OpenTransport() ? OpenTransport()->RoundTripSeconds(HOST_PEER) : 0; }
std::uint16_t Network::Port() { return OpenTransport() ? OpenTransport()->Port() : 0; }
std::uint64_t Network::BytesReceived() { return OpenTransport() ? OpenTransport()->BytesReceived() : 0; }
std::uint64_t Network::BytesSent() { return OpenTransport() ? OpenTransport()->BytesSent() : 0; }

GameObject& Network::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Token attachToken) {
    return RunningPeer().Replication().Create(original, position, rotation, std::move(attachToken));
}

void Network::Destroy(GameObject& object, Token detachToken) {
    const Ref<NetworkEntity> entity = object.GetComponent<NetworkEntity>();
    if (!entity || !entity->IsOwner() || !Self().m_peer) return;
    Self().m_peer->Replication().Destroy(entity->Id(), std::move(detachToken));
}

Ref<NetworkEntity> Network::FindEntity(EntityId id) {
    const auto* const entry = Self().m_peer ? Self().m_peer->Replication().Entities().Find(id) : nullptr;
    return entry ? entry->entity : nullptr;
}

std::vector<Ref<NetworkEntity>> Network::Entities() {
    std::vector<Ref<NetworkEntity>> entities;
    if (!Self().m_peer) return entities;
    Self().m_peer->Replication().Entities().ForEach(
        [&](EntityId, const EntityRegistry::Entry& entry) { entities.push_back(entry.entity); });
    return entities;
}

void Network::QueueGlobal(const OutgoingEvent& event, GlobalTargets targets, PeerId addressee) {
    RunningPeer().Replication().QueueEvent(event, targets, addressee);
}

std::vector<Ref<Component>> Network::Listeners() { return {Self().m_listeners.begin(), Self().m_listeners.end()}; }

void Network::Notify(const std::function<void(NetworkListener&)>& call) {
    // Works on a copy, because a listener that is enabled or disabled during the call changes
    // m_listeners. One disabled midway is still called this time, and one enabled midway is not.
    for (const Ref<NetworkListener>& listener : std::vector(Self().m_listeners)) {
        if (listener) Guarded(*listener, [&] { call(*listener); });
    }
}

void NetworkListener::OnEnable() { AddUnique(Network::Self().m_listeners, Ref<NetworkListener>(this)); }
void NetworkListener::OnDisable() { std::erase(Network::Self().m_listeners, this); }

} // namespace vx
