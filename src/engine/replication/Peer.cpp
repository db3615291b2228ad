/*
 * Carries messages between the transport and the replicator. Receive polls the transport, which
 * calls back into OnPacket and OnDatagram; Step lets the replicator write and then flushes.
 * Whatever is read from others passes through Screen, so a malformed message is dropped without
 * ending the frame's work.
 */
#include "engine/replication/Peer.h"

#include "engine/content/Scenes.h"

namespace vx {
namespace {

// So that a peer cannot flood the log.
constexpr int MAX_REPORTED_DROPS = 10;
constexpr std::size_t SESSION_ID_LENGTH = 36;
constexpr std::size_t MAX_HOST_NAME_BYTES = 60;

} // namespace

Peer::Peer(const Protocol& protocol, IPrefabPool& pool, std::unique_ptr<Transport> transport)
    : m_protocol(protocol), m_transport(std::move(transport)), m_replicator(protocol, pool, m_transport.get()) {
    Scenes::Loaded().Add(this, &Peer::OnSceneLoaded);
}

void Peer::Receive() {
    m_replicator.DeliverOwnEvents();
    if (m_transport) m_transport->Poll(*this);
    m_replicator.Glide();
}

void Peer::Step() {
    m_replicator.Step();
    if (m_transport) m_transport->Flush();
}

void Peer::Leave() {
    m_leaving = true;
    m_replicator.Leave();
    // m_links is emptied before the first Close, so OnPacket stops reading from these links at
    // once.
    for (const auto& link : std::exchange(m_links, {})) m_transport->Close(link.first);
}

void Peer::SendNow(PeerId link, const Wire& message) {
    Wire batch;
    // OnPacket reads the reliable channel as a row of blocks, so even a single message needs its
    // block.
    batch.WriteBlock(message.Data());
    m_transport->Send(link, Channel::Reliable, batch.Data());
}

void Peer::Screen(const std::function<void()>& read) {
    Guarded("Network", [&] {
        try {
            read();
        } catch (const MalformedMessage& fault) {
            // The count stops at the limit: the tenth drop is logged, the eleventh is silent.
            if (m_dropped < MAX_REPORTED_DROPS)
                LogWarning("dropped message {} from a peer: {}", ++m_dropped, fault.what());
        }
    });
}

void Peer::OnPacket(PeerId link, Channel channel, ByteView packet) {
    Screen([&] {
        if (channel == Channel::Latest) return m_replicator.ReceiveState(link, packet);
        // The link is checked before each message, since handling one may remove it.
        for (Wire batch(packet); !batch.IsAtEnd() && m_links.contains(link);) {
            Wire message(batch.ReadBlock());
            // A bad message costs only itself; a bad block reaches the outer Screen and ends the
            // packet.
            Screen([&] { OnMessage(link, message); });
        }
    });
}

void Peer::OnDatagram(const Endpoint& sender, ByteView datagram) {
    Wire message(datagram);
    if (!m_leaving) Screen([&] { OnLinklessMessage(sender, message); });
}

void Peer::PackOffer(Wire& wire, Session& session) {
    wire.Text(session.id, SESSION_ID_LENGTH);
    wire.Require(session.id.size() == SESSION_ID_LENGTH &&
                     session.id.find_first_not_of("0123456789abcdef-") == std::string::npos,
                 "not a session id");
    wire.Text(session.hostName, MAX_HOST_NAME_BYTES);
    // Eight bits hold counts from 0 to 255.
    wire.Bits(session.connectionsCurrent, 8);
    wire.Bits(session.connectionsMax, 8);
    wire.Pack(session.isOpen);
}

} // namespace vx
