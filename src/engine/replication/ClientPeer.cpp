/*
 * Runs the client's side of a session, from finding a host to entering its scene. Without a link
 * it sends out queries and keeps a list of the sessions that answer. Join starts an attempt, which
 * goes from link to Hello to the host's Welcome or Refusal; a Welcome turns the attempt into the
 * one connection. What the host sends next is held while its scene loads, then replayed in order,
 * and from there on messages go straight to the replicator.
 */
#include "engine/content/Scenes.h"
#include "engine/replication/Network.h"
#include "engine/replication/Peer.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

constexpr double SEARCH_INTERVAL = 0.5;
// A session that has not answered for this long leaves the list.
constexpr double OFFER_LIFETIME = 4;
constexpr std::size_t MAX_SESSIONS = 64;
constexpr std::size_t MAX_HELD_MESSAGES = 16384;

} // namespace

ClientPeer::ClientPeer(const Protocol& protocol, IPrefabPool& pool, std::unique_ptr<Transport> transport,
                       std::vector<Endpoint> searchAddresses)
    : Peer(protocol, pool, std::move(transport)), m_searchAddresses(std::move(searchAddresses)) {}

void ClientPeer::Receive() {
    Peer::Receive();
    if (!m_leaving && m_links.empty()) Search();
}

// Listeners hear of the list only when it has changed, so that what they show holds still under the player's finger.
void ClientPeer::Search() {
    if (Time::RealNow() >= m_nextSearch) {
        m_nextSearch = Time::RealNow() + SEARCH_INTERVAL;
        Wire query = StartMessage(MessageKind::Query);
        query.Write(m_protocol.Fingerprint(), 64);
        for (const Endpoint& address : m_searchAddresses) m_transport->SendDatagram(address, query.Data());

        // The sweep runs with the queries, so a silent session goes between 4 and about 4.5
        // seconds after its last offer.
        std::erase_if(m_lastOffered, [](const auto& offer) { return Time::RealNow() - offer.second > OFFER_LIFETIME; });
        const auto hasExpired = [this](const auto& session) { return !m_lastOffered.contains(session.first); };
        if (std::erase_if(m_sessions, hasExpired) > 0) m_sessionsChanged = true;
    }
    // The flag is cleared before listeners run, so a change that comes about during the call is
    // reported next time.
    if (std::exchange(m_sessionsChanged, false)) {
        Network::Notify([this](NetworkListener& listener) { listener.SessionListUpdated(m_sessions); });
    }
}

void ClientPeer::OnLinklessMessage(const Endpoint& sender, Wire& message) {
    if (ReadKind(message) != MessageKind::Offer || message.Read(64) != m_protocol.Fingerprint()) return;
    Session session{.endpoint = sender};
    PackOffer(message, session);
    session.hostData = m_protocol.ReadToken(message);
    // Everything is read and checked before the list is touched, so a malformed offer leaves no
    // trace in it.
    message.RequireEnd();

    const auto known = m_sessions.find(session.id);
    // A full list still refreshes the sessions it knows; it turns away new ones alone.
    if (known == m_sessions.end() && m_sessions.size() >= MAX_SESSIONS) return;
    // Other differences, such as new host data, are stored below but do not by themselves cause a
    // notification.
    if (known == m_sessions.end() || known->second.connectionsCurrent != session.connectionsCurrent ||
        known->second.isOpen != session.isOpen) {
        m_sessionsChanged = true;
    }
    m_lastOffered[session.id] = Time::RealNow();
    m_sessions[session.id] = session;
}

void ClientPeer::Join(const Session& session, Token connectToken) {
    if (m_leaving || !m_links.empty() || !m_connections.empty()) Fail("this peer cannot join a session now");
    m_attempt = {HOST_PEER, session.endpoint, std::move(connectToken)};
    // The entry stops the search and lets LoseHost recognise a link that fails, so it has to stand
    // before the transport starts connecting.
    m_links[HOST_PEER] = session.endpoint;
    m_transport->Connect(session.endpoint);
}

void ClientPeer::OnLinked(PeerId link, const Endpoint&) {
    if (!m_attempt) return;
    Wire hello = StartMessage(MessageKind::Hello);
    hello.Write(m_protocol.Fingerprint(), 64);
    m_protocol.WriteToken(hello, m_attempt->connectToken);
    SendNow(link, hello);
}

void ClientPeer::OnUnlinked(PeerId, DisconnectReason reason) { LoseHost(reason); }

void ClientPeer::LoseHost(DisconnectReason reason) {
    // Erasing the link first makes a repeated call return here, so one loss is reported once.
    if (m_links.erase(HOST_PEER) == 0) return;
    m_transport->Close(HOST_PEER);
    // An attempt that is still set means no Welcome came: listeners hear of a failed attempt and
    // the network stays up, free to search again. Otherwise the Welcome has filled m_connections,
    // which makes front() valid below.
    if (const auto attempt = std::exchange(m_attempt, {})) {
        return Network::Notify([&](NetworkListener& listener) { listener.ConnectFailed(attempt->endpoint); });
    }
    Network::Notify([this](NetworkListener& listener) { listener.Disconnected(m_connections.front()); });
    Network::Shutdown(reason);
}

void ClientPeer::OnMessage(PeerId link, Wire& message) {
    if (m_replicator.IsInScene()) return m_replicator.ReceiveMessage(link, message.Data());

    // Until the scene is up there is no going on without a message, so an unsound one ends the connection.
    try {
        if (m_attempt) return OnAnswer(message);
        // The first message after the Welcome has to name the scene. It is held as well, since
        // OnSceneLoaded reads it again from its start.
        if (m_held.empty()) {
            message.Require(ReadKind(message) == MessageKind::Scene, "out of place");
            m_sceneToLoad = m_protocol.ReadScene(message);
            Scenes::Load(m_sceneToLoad);
        }
        message.Require(m_held.size() < MAX_HELD_MESSAGES, "too many messages");
        m_held.emplace_back(message.Data().begin(), message.Data().end());
    } catch (const MalformedMessage&) {
        LoseHost(DisconnectReason::Error);
        throw;
    }
}

void ClientPeer::OnAnswer(Wire& message) {
    const MessageKind kind = ReadKind(message);
    if (kind == MessageKind::Refusal) {
        // Attempt and link are cleared before listeners hear of the refusal, so that one of them
        // may call Join at once.
        const Endpoint host = std::exchange(m_attempt, {})->endpoint;
        m_links.clear();
        m_transport->Close(HOST_PEER);
        return Network::Notify([&](NetworkListener& listener) { listener.ConnectRefused(host); });
    }
    message.Require(kind == MessageKind::Welcome, "out of place");
    const PeerId self = message.ReadCompact();
    message.Require(self != HOST_PEER, "not a client's id");
    m_attempt->acceptToken = m_protocol.ReadAcceptToken(message);
    // Up to here a malformed answer leaves m_attempt set, so LoseHost reports a failed attempt and
    // not a lost connection.
    message.RequireEnd();

    m_connections.push_back(*std::exchange(m_attempt, {}));
    m_replicator.JoinHost(self);
    Network::Notify([this](NetworkListener& listener) { listener.Connected(m_connections.front()); });
}

void ClientPeer::OnSceneLoaded(const std::string& scene) {
    if (m_leaving || scene != m_sceneToLoad) return;
    m_sceneToLoad.clear();
    const std::vector<Bytes> held = std::exchange(m_held, {});
    Network::Notify(&NetworkListener::SessionSceneLoaded);
    // The first held message is the scene message: its kind and scene are read past again, and the
    // replicator gets the rest.
    Screen([&] {
        Wire message(held.front());
        ReadKind(message);
        m_protocol.ReadScene(message);
        m_replicator.JoinScene(m_protocol.SceneId(scene), message);
    });
    // The later messages build on the joined scene, so without it the session ends here instead of
    // replaying them.
    if (!m_replicator.IsInScene()) return Network::Shutdown(DisconnectReason::Error);
    for (const Bytes& message : std::span(held).subspan(1)) {
        Screen([&] { m_replicator.ReceiveMessage(HOST_PEER, message); });
    }
}

} // namespace vx
