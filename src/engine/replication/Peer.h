#pragma once

#include "engine/replication/Replicator.h"
#include "engine/replication/Transport.h"

namespace vx {

// This process's part in a session, from the start of networking to its shutdown.
class Peer : public Tracked, protected Transport::Receiver {
public:
    // `transport` is null in single player.
    Peer(const Protocol& protocol, IPrefabPool& pool, std::unique_ptr<Transport> transport);

    Replicator& Replication() { return m_replicator; }
    const Transport* Link() const { return m_transport.get(); }
    const std::vector<Connection>& Connections() const { return m_connections; }

    virtual void Receive();
    void Step();
    // Takes leave of the other peers, which takes a moment.
    void Leave();
    bool HasLeft() const { return !m_transport || !m_transport->HasLinks(); }

protected:
    // Both throw MalformedMessage to have it dropped.
    virtual void OnMessage(PeerId link, Wire& message) = 0;
    virtual void OnLinklessMessage(const Endpoint& sender, Wire& message) = 0;

    virtual void OnSceneLoaded(const std::string& scene) = 0;

    void SendNow(PeerId link, const Wire& message);
    // Runs `read`, and drops whatever it was reading if that turns out to be unsound.
    void Screen(const std::function<void()>& read);
    static void PackOffer(Wire& wire, Session& session);

    const Protocol& m_protocol;
    std::unique_ptr<Transport> m_transport;
    Replicator m_replicator;
    std::vector<Connection> m_connections;
    std::map<PeerId, Endpoint> m_links; // accepted or not
    bool m_leaving = false;

private:
    void OnPacket(PeerId link, Channel channel, ByteView packet) override;
    void OnDatagram(const Endpoint& sender, ByteView datagram) override;

    int m_dropped = 0;
};

class HostPeer final : public Peer {
public:
    using Peer::Peer;

    void CreateSession(std::string name, Token hostData, std::string_view scene);
    void SetOpen(bool open) { m_session.isOpen = open; }
    void Accept(const Endpoint& requester, Token acceptToken);
    void Receive() override;

private:
    void OnLinked(PeerId link, const Endpoint& endpoint) override;
    void OnUnlinked(PeerId link, DisconnectReason reason) override;
    void OnMessage(PeerId link, Wire& message) override;
    void OnLinklessMessage(const Endpoint& sender, Wire& message) override;
    void OnSceneLoaded(const std::string& scene) override;
    void OnHello(PeerId link, Wire& message);
    bool IsAccepted(PeerId link) const;
    void TurnAway(PeerId link);

    Session m_session;
    // Until a link is accepted it holds one of the few places that the transport has, so it has not long.
    std::map<PeerId, std::chrono::steady_clock::time_point> m_welcomeDeadlines;
    std::string m_sceneToLoad;
    std::optional<Connection> m_requester; // while the listeners decide on it
};

class ClientPeer final : public Peer {
public:
    ClientPeer(const Protocol& protocol, IPrefabPool& pool, std::unique_ptr<Transport> transport,
               std::vector<Endpoint> searchAddresses);

    void Join(const Session& session, Token connectToken);
    void Receive() override;

private:
    void OnLinked(PeerId link, const Endpoint& endpoint) override;
    void OnUnlinked(PeerId link, DisconnectReason reason) override;
    void OnMessage(PeerId link, Wire& message) override;
    void OnLinklessMessage(const Endpoint& sender, Wire& message) override;
    void OnSceneLoaded(const std::string& scene) override;
    void OnAnswer(Wire& message);
    void Search();
    // Ends the attempt to join, or the connection.
    void LoseHost(DisconnectReason reason);

    std::vector<Endpoint> m_searchAddresses;
    SessionList m_sessions;
    std::map<std::string, double> m_lastOffered; // by session id, in real time
    double m_nextSearch = 0;
    bool m_sessionsChanged = false;

    std::optional<Connection> m_attempt;
    std::string m_sceneToLoad;
    // The host's message about the scene, and those that follow it before the scene is up.
    std::vector<Bytes> m_held;
};

} // namespace vx
