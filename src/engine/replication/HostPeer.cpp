/*
 * Runs the host's side of a session: creates it, loads its scene, answers queries and decides who
 * joins. A new link gets a deadline and must send a hello, which is put to the listeners as a
 * ConnectRequest. If one of them calls Accept during that call, the link becomes a connection and
 * the replicator's client; otherwise it is refused and closed. m_links holds every open link,
 * m_connections just the accepted ones, and m_welcomeDeadlines those still waiting.
 */
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/replication/Peer.h"

#include <random>

namespace vx {
namespace {

// Enough for a hello to get through a poor link.
constexpr auto WELCOME_LIMIT = std::chrono::seconds(3);

// Not from the game's seeded generator: two hosts may well share a seed.
std::string NewSessionId() {
    std::random_device random;
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // All 32 digits are random and the hyphens stay, so no digit marks a UUID version.
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    }
    return id;
}

} // namespace

void HostPeer::CreateSession(std::string name, Token hostData, std::string_view scene) {
    if (!m_session.id.empty()) Fail("there is a session already");
    m_protocol.SceneId(scene);
    m_session = {.id = NewSessionId(), .hostName = std::move(name), .hostData = std::move(hostData)};
    // The host counts as a connection too, hence the one here and the extra one in the maximum.
    m_session.connectionsCurrent = 1;
    m_session.connectionsMax = m_transport ? MAX_LINKS + 1 : 1;
    // Set before the load starts, because OnSceneLoaded ignores any scene that does not match it.
    m_sceneToLoad = scene;
    Scenes::Load(m_sceneToLoad);
    Network::Notify([&](NetworkListener& listener) { listener.SessionCreated(m_session); });
}

void HostPeer::OnSceneLoaded(const std::string& scene) {
    if (m_leaving || scene != m_sceneToLoad) return;
    m_sceneToLoad.clear();
    Network::Notify(&NetworkListener::SessionSceneLoaded);
    m_replicator.HostScene(m_protocol.SceneId(scene));
}

void HostPeer::OnLinklessMessage(const Endpoint& sender, Wire& message) {
    message.Require(ReadKind(message) == MessageKind::Query, "out of place");
    // A query with another fingerprint, or one that comes before the scene is up, gets no answer
    // at all.
    if (message.Read(64) != m_protocol.Fingerprint() || !m_replicator.IsInScene()) return;
    message.RequireEnd();

    // Brought up to date just before the offer goes out: two accepted clients and the host make 3.
    m_session.connectionsCurrent = Count(m_connections) + 1;
    Wire offer = StartMessage(MessageKind::Offer);
    offer.Write(m_protocol.Fingerprint(), 64);
    PackOffer(offer, m_session);
    m_protocol.WriteToken(offer, m_session.hostData);
    m_transport->SendDatagram(sender, offer.Data());
}

void HostPeer::Receive() {
    Peer::Receive();
    std::erase_if(m_welcomeDeadlines, [this](const auto& entry) { return !m_links.contains(entry.first); });
    const auto now = std::chrono::steady_clock::now();
    // Loops over a copy, since TurnAway erases from the map itself. A link made at second 10 is
    // turned away by the first Receive from second 13 on.
    for (const auto& [link, deadline] : std::map(m_welcomeDeadlines)) {
        if (now >= deadline) TurnAway(link);
    }
}

void HostPeer::OnLinked(PeerId link, const Endpoint& endpoint) {
    if (m_leaving) return m_transport->Close(link);
    m_links[link] = endpoint;
    m_welcomeDeadlines[link] = std::chrono::steady_clock::now() + WELCOME_LIMIT;
}

void HostPeer::TurnAway(PeerId link) {
    // The refusal has to go out before Close, while there is still a link to carry it.
    SendNow(link, StartMessage(MessageKind::Refusal));
    m_transport->Close(link);
    m_links.erase(link);
    m_welcomeDeadlines.erase(link);
}

void HostPeer::OnUnlinked(PeerId link, DisconnectReason) {
    m_links.erase(link);
    m_welcomeDeadlines.erase(link);
    const auto found = std::ranges::find(m_connections, link, &Connection::id);
    // A link that was never accepted ends here, and listeners hear nothing of it.
    if (found == m_connections.end()) return;
    // Copied because the erase destroys the element, while the listeners still need it afterwards.
    const Connection lost = *found;
    m_connections.erase(found);
    m_replicator.RemoveClient(link);
    Network::Notify([&](NetworkListener& listener) { listener.Disconnected(lost); });
}

bool HostPeer::IsAccepted(PeerId link) const {
    return std::ranges::find(m_connections, link, &Connection::id) != m_connections.end();
}

void HostPeer::OnMessage(PeerId link, Wire& message) {
    if (IsAccepted(link)) return m_replicator.ReceiveMessage(link, message.Data());

    // A stranger has one message in which to be accepted.
    Screen([&] { OnHello(link, message); });
    // Reached also when OnHello gave up early or no listener accepted; all of these end in a
    // refusal.
    if (!IsAccepted(link)) TurnAway(link);
}

void HostPeer::OnHello(PeerId link, Wire& message) {
    message.Require(ReadKind(message) == MessageKind::Hello, "out of place");
    message.Require(message.Read(64) == m_protocol.Fingerprint(), "another version of the game");
    const Connection requester{link, m_links.at(link), m_protocol.ReadToken(message)};
    message.RequireEnd();
    if (!m_session.isOpen || !m_replicator.IsInScene()) return;

    // Set just for the length of this call, so Accept works only from within ConnectRequest. A
    // decision cannot be put off until later.
    m_requester = requester;
    Network::Notify(
        [&](NetworkListener& listener) { listener.ConnectRequest(requester.endpoint, requester.connectToken); });
    m_requester.reset();
}

void HostPeer::Accept(const Endpoint& requester, Token acceptToken) {
    if (!m_requester || m_requester->endpoint != requester) Fail("{} is not asking to join", requester.ToString());
    // Emptying the request makes a second Accept for the same hello fail.
    Connection connection = *std::exchange(m_requester, {});
    connection.acceptToken = std::move(acceptToken);

    Wire welcome = StartMessage(MessageKind::Welcome);
    welcome.WriteCompact(connection.id);
    m_protocol.WriteToken(welcome, connection.acceptToken);
    // Sent before AddClient, so that the welcome precedes whatever the replicator has for the new
    // client.
    SendNow(connection.id, welcome);
    // Without this, Receive would turn the client away once its deadline passed.
    m_welcomeDeadlines.erase(connection.id);
    m_connections.push_back(connection);
    m_replicator.AddClient(connection.id);
    Network::Notify([&](NetworkListener& listener) { listener.Connected(connection); });
}

} // namespace vx
