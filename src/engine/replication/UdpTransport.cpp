/*
 * Moves replication packets over UDP with ENet, and sends single marked datagrams through the same
 * socket. Poll drives the receiving side: it has ENet read the socket, turns its events into
 * Receiver calls, hands over the linkless datagrams and then drops links past their deadline.
 * Intercept runs inside ENet for each datagram that arrives, and there linkless datagrams are
 * split off and a lossy or slow connection is imitated. The list of links is the record of who is
 * connected, so a peer without an entry is reset rather than reported. The functions at the end
 * choose ports and addresses, and convert endpoints from and to text.
 */
#include "engine/base/Log.h"
#include "engine/replication/Network.h"
#include "engine/replication/Transport.h"

#include <enet/enet.h>

#include <charconv>
#include <deque>
#include <random>

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Several hosts on one machine each take a port of their own, and clients ask at all of them.
constexpr std::uint16_t FIRST_DEFAULT_PORT = 27650;
// The default ports are 27650 to 27657, since the loops stop before the sum.
constexpr int DEFAULT_PORT_COUNT = 8;

// Peers speak twenty times a second, so this much silence means that one is gone.
constexpr auto SILENCE_LIMIT = 5s;
// A closed link gets this long to deliver what is queued before it is cut off.
constexpr auto LEAVE_LIMIT = 1500ms;
constexpr enet_uint32 FIRST_ROUND_TRIP_GUESS = 200; // milliseconds
// With the first guess of 200 ms, a resend waits at most 200 + 100 + 80 = 380 ms.
constexpr enet_uint32 RESEND_MARGIN = 80;
// Channel values serve directly as ENet channel numbers, so a new Channel enumerator needs a
// larger count here.
constexpr std::size_t CHANNEL_COUNT = 2;
constexpr std::size_t MAX_PACKET_BYTES = 1 << 20;
constexpr std::size_t MAX_BACKLOG = 8192; // of packets waiting to go to one peer
constexpr int MAX_EVENTS_PER_POLL = 2048;
// Limits the linkless and the delayed datagrams separately. Whatever arrives beyond it is dropped.
constexpr std::size_t MAX_HELD_DATAGRAMS = 4096;

// Opens the datagrams that belong to no link. ENet's own never start so, as we do not use its compression.
constexpr std::array<std::uint8_t, 4> LINKLESS_MARK{0xFF, 0xFF, 'V', 'X'};

// ENet keeps addresses in network byte order but ports in the machine's own order, and Endpoint
// takes over both as they are.
std::uint32_t Loopback() { return ENET_HOST_TO_NET_32(0x7F000001); }
// Accepts the whole 127.x.x.x range, not just 127.0.0.1.
bool IsLoopback(std::uint32_t address) { return ENET_NET_TO_HOST_32(address) >> 24 == 0x7F; }
Endpoint EndpointOf(const ENetAddress& address) { return {address.host, address.port}; }
ENetAddress AddressOf(const Endpoint& endpoint) { return {endpoint.address, endpoint.port}; }

class UdpTransport final : public Transport {
public:
    // Each successful enet_initialize is paired with one enet_deinitialize, here if no host can be
    // made and otherwise in the destructor. The transport takes over the ENet host. Port 0 lets
    // the system choose one.
    static std::unique_ptr<Transport> Open(const NetworkSettings& settings, std::uint16_t port, bool isHost) {
        if (enet_initialize() != 0) return nullptr;
        const ENetAddress address{settings.loopbackOnly ? Loopback() : ENET_HOST_ANY, port};
        ENetHost* const host = enet_host_create(&address, isHost ? MAX_LINKS : 1, CHANNEL_COUNT, 0, 0);
        if (host) return std::make_unique<UdpTransport>(*host, settings, isHost);
        enet_deinitialize();
        return nullptr;
    }

    // The loss arrives as a percentage and must lie within 0 to 100, as the distribution needs a
    // probability from 0 to 1.
    UdpTransport(ENetHost& host, const NetworkSettings& settings, bool isHost)
        : m_host(host), m_isHost(isHost), m_loss(settings.lossPercent / 100), m_delay(settings.delayMilliseconds) {
        m_host.maximumPacketSize = MAX_PACKET_BYTES;
        m_host.maximumWaitingData = 4 * MAX_PACKET_BYTES;
        // The callback is handed nothing but the host, which has no room for a pointer of ours. Its peers have.
        m_host.peers[0].data = this;
        // ENet takes a plain function pointer, so the lambda cannot capture anything. The data
        // field of the first peer must therefore stay untouched for as long as the host lives.
        m_host.intercept = [](ENetHost* self, ENetEvent*) -> int {
            return static_cast<UdpTransport*>(self->peers[0].data)->Intercept();
        };
    }

    ~UdpTransport() override {
        // Tells the peers at once, without waiting for queued packets or calling a receiver. It
        // has to come before the host is destroyed, which frees the peers.
        for (const Link& link : m_links) enet_peer_disconnect_now(link.peer, 0);
        enet_host_destroy(&m_host);
        enet_deinitialize();
    }

    void Poll(Receiver& receiver) override {
        ReleaseDelayed();
        ENetEvent event;
        // The limit keeps a flood of packets from holding the caller here. What remains waits for
        // the next poll.
        for (int i = 0; i < MAX_EVENTS_PER_POLL && enet_host_service(&m_host, &event, 0) > 0; ++i) {
            Report(event, receiver);
        }
        // Handed over only now, because Intercept collects them in the middle of ENet's own work.
        // The exchange empties the list before the receiver is called.
        for (const Datagram& datagram : std::exchange(m_linkless, {})) {
            receiver.OnDatagram(EndpointOf(datagram.sender), datagram.bytes);
        }
        DropStalledLinks(receiver);
        // Follows the servicing, which may have sent commands or lengthened their waits.
        for (ENetPeer& peer : std::span(m_host.peers, m_host.peerCount)) HastenResends(peer);
    }

    void Connect(const Endpoint& host) override {
        // Forgets an earlier link without telling the receiver or the other side. A client has a
        // single peer, and ENet can connect only with one that is free. The new link is listed
        // before the handshake is done, so its deadline also ends an attempt that gets no answer.
        m_links.clear();
        enet_peer_reset(m_host.peers);
        const ENetAddress address = AddressOf(host);
        if (ENetPeer* const peer = enet_host_connect(&m_host, &address, CHANNEL_COUNT, 0)) AddLink(HOST_PEER, *peer);
    }

    void Send(PeerId id, Channel channel, ByteView bytes) override {
        const Link* const link = Find(id);
        if (!link) return;
        const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* const packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        // ENet takes over the packet only on success. It refuses one that is too large or whose
        // peer is not connected, as after Close, and then the packet is still ours to free.
        if (enet_peer_send(link->peer, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
    }

    void SendDatagram(const Endpoint& addressee, ByteView datagram) override {
        Bytes marked(LINKLESS_MARK.begin(), LINKLESS_MARK.end());
        marked.insert(marked.end(), datagram.begin(), datagram.end());
        SendRaw(addressee, marked);
    }

    void Flush() override { enet_host_flush(&m_host); }

    void Close(PeerId id) override {
        Link* const link = Find(id);
        // A second call must not push the deadline back.
        if (!link || link->isClosing) return;
        link->isClosing = true;
        link->deadline = Clock::now() + LEAVE_LIMIT;
        // Lets queued packets go first. The link stays listed, and HasLinks true, until ENet
        // reports the end or the deadline passes.
        enet_peer_disconnect_later(link->peer, 0);
    }

    bool HasLinks() const override { return !m_links.empty(); }
    std::uint16_t Port() const override { return m_host.address.port; }
    std::uint64_t BytesReceived() const override { return m_bytesReceived; }
    std::uint64_t BytesSent() const override { return m_host.totalSentData; }

    float RoundTripSeconds(PeerId id) const override {
        const auto link = std::ranges::find(m_links, id, &Link::id);
        return link == m_links.end() ? 0 : static_cast<float>(link->peer->roundTripTime) / 1000;
    }

private:
    struct Link {
        PeerId id;
        ENetPeer* peer;
        // When the link is given up. Events move it on, until Close fixes it.
        Clock::time_point deadline;
        bool isClosing = false;
    };
    struct Datagram {
        ENetAddress sender;
        Bytes bytes;
        // Used only for delayed datagrams; linkless ones leave it at its default.
        Clock::time_point due;
    };

    Link* Find(PeerId id) {
        const auto link = std::ranges::find(m_links, id, &Link::id);
        return link == m_links.end() ? nullptr : &*link;
    }

    void AddLink(PeerId id, ENetPeer& peer) { m_links.push_back({id, &peer, Clock::now() + SILENCE_LIMIT}); }

    // Takes the link by value, because callers may pass an element of the very list that it is
    // erased from. The entry is gone before the receiver hears of it, and a link closed by this
    // side goes silently.
    void RemoveLink(Link link, DisconnectReason reason, Receiver& receiver) {
        std::erase_if(m_links, [&](const Link& other) { return other.id == link.id; });
        if (!link.isClosing) receiver.OnUnlinked(link.id, reason);
    }

    void Report(const ENetEvent& event, Receiver& receiver) {
        // Frees the packet on every way out, so the view given to OnPacket is good only during
        // that call.
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        // Numbers are counted up and not reused, though ENet does reuse its peers. A client has
        // listed its link in Connect already.
        if (event.type == ENET_EVENT_TYPE_CONNECT && m_isHost) AddLink(++m_lastLinkId, *event.peer);
        const auto link = std::ranges::find(m_links, event.peer, &Link::peer);
        if (link == m_links.end()) return enet_peer_reset(event.peer); // nobody calls a client
        if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            return RemoveLink(*link, DisconnectReason::Disconnected, receiver);
        // Returns before the deadline is renewed, so a peer that keeps talking cannot prolong a
        // closing link.
        if (link->isClosing) return;

        link->deadline = Clock::now() + SILENCE_LIMIT;
        if (packet) {
            receiver.OnPacket(link->id, static_cast<Channel>(event.channelID), {packet->data, packet->dataLength});
        } else {
            // Replication paces itself, so ENet is not to thin out its packets.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            receiver.OnLinked(link->id, EndpointOf(event.peer->address));
        }
    }

    void DropStalledLinks(Receiver& receiver) {
        // Goes through a copy, since RemoveLink changes the list and the receiver may do so too.
        for (const Link& link : std::vector(m_links)) {
            // A peer that was reset on this side, such as one closed during its handshake, raises
            // no event and is noticed by its state.
            const bool isAlive = link.peer->state != ENET_PEER_STATE_DISCONNECTED && Clock::now() < link.deadline;
            if (isAlive && enet_list_size(&link.peer->outgoingCommands) <= MAX_BACKLOG) continue;
            // ENet raises no event for this kind of disconnection, so the link is removed by hand.
            enet_peer_disconnect_now(link.peer, 0);
            RemoveLink(link, DisconnectReason::Timeout, receiver);
        }
    }

    // ENet doubles its wait with every loss. On a poor wireless link that would hold up all events for seconds,
    // or stretch a handshake until the caller gives up.
    static void HastenResends(ENetPeer& peer) {
        if (peer.state < ENET_PEER_STATE_CONNECTED) peer.roundTripTime = FIRST_ROUND_TRIP_GUESS;
        const enet_uint32 longestWait = peer.roundTripTime + peer.roundTripTime / 2 + RESEND_MARGIN;
        ENetList* const sent = &peer.sentReliableCommands;
        for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
            // The list node is the first member of ENet's command, which is what makes this cast
            // valid.
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            if (command.roundTripTimeout <= longestWait) continue;
            command.roundTripTimeout = longestWait;
            // ENet looks at the waits only once this time is reached, so a shortened wait would
            // otherwise go unnoticed until the old one ran out.
            peer.nextTimeout = peer.host->serviceTime;
        }
    }

    void SendRaw(const Endpoint& addressee, Bytes& bytes) {
        const ENetAddress address = AddressOf(addressee);
        ENetBuffer buffer;
        buffer.data = bytes.data();
        buffer.dataLength = bytes.size();
        enet_socket_send(m_host.socket, &address, &buffer, 1);
    }

    // Sees every datagram before ENet does, and returns true to keep it from ENet.
    bool Intercept() {
        if (!PassesBadLink()) return true;
        const ByteView bytes(m_host.receivedData, m_host.receivedDataLength);
        m_bytesReceived += bytes.size();
        const std::size_t markSize = LINKLESS_MARK.size();
        if (bytes.size() < markSize || !std::ranges::equal(bytes.first(markSize), LINKLESS_MARK)) return false;
        if (m_linkless.size() < MAX_HELD_DATAGRAMS) {
            m_linkless.push_back({m_host.receivedAddress, Bytes(bytes.begin() + markSize, bytes.end())});
        }
        return true;
    }

    // ENet takes datagrams from its socket only. So when a delayed one is due, we send ourselves a stand-in, and swap
    // the two as that arrives.
    void ReleaseDelayed() {
        Bytes standIn{0};
        for (std::size_t i = 0; i < m_delayed.size() && m_delayed[i].due <= Clock::now(); ++i) {
            SendRaw({Loopback(), Port()}, standIn);
        }
    }

    // Returns true when the receive buffer holds something to process now. Loss is drawn once, on
    // arrival, as a released datagram comes back through the first line.
    bool PassesBadLink() {
        if (EndpointOf(m_host.receivedAddress) == Endpoint{Loopback(), Port()}) return SwapInDelayed();
        if (m_loss(m_random)) return false;
        if (m_delay == 0ms) return true;
        if (m_delayed.size() < MAX_HELD_DATAGRAMS) {
            const Bytes bytes(m_host.receivedData, m_host.receivedData + m_host.receivedDataLength);
            m_delayed.push_back({m_host.receivedAddress, bytes, Clock::now() + m_delay});
        }
        return false;
    }

    bool SwapInDelayed() {
        if (m_delayed.empty() || m_delayed.front().due > Clock::now()) return false;
        const Datagram& datagram = m_delayed.front();
        // Fits, as the bytes came out of this same buffer. Replacing the sender too makes ENet
        // match the datagram to the right peer.
        std::ranges::copy(datagram.bytes, m_host.receivedData);
        m_host.receivedDataLength = datagram.bytes.size();
        m_host.receivedAddress = datagram.sender;
        m_delayed.pop_front();
        return true;
    }

    ENetHost& m_host;
    bool m_isHost;
    std::vector<Link> m_links;
    PeerId m_lastLinkId = HOST_PEER;
    std::vector<Datagram> m_linkless;
    std::uint64_t m_bytesReceived = 0;

    std::bernoulli_distribution m_loss;
    std::chrono::milliseconds m_delay;
    std::minstd_rand m_random{std::random_device()()};
    std::deque<Datagram> m_delayed;
};

} // namespace

std::unique_ptr<Transport> OpenUdpHost(const NetworkSettings& settings) {
    // A port that is asked for is the only one tried, with no fallback to the defaults.
    if (settings.port) return UdpTransport::Open(settings, *settings.port, true);
    for (std::uint16_t port = FIRST_DEFAULT_PORT; port < FIRST_DEFAULT_PORT + DEFAULT_PORT_COUNT; ++port) {
        if (auto transport = UdpTransport::Open(settings, port, true)) return transport;
    }
    return nullptr;
}

std::unique_ptr<Transport> OpenUdpClient(const NetworkSettings& settings) {
    return UdpTransport::Open(settings, 0, false);
}

std::vector<Endpoint> SearchAddresses(const NetworkSettings& settings) {
    std::vector<Endpoint> addresses = settings.findHosts;
    if (addresses.empty()) {
        const std::uint32_t everyone = settings.loopbackOnly ? Loopback() : ENET_HOST_BROADCAST;
        for (std::uint16_t port = FIRST_DEFAULT_PORT; port < FIRST_DEFAULT_PORT + DEFAULT_PORT_COUNT; ++port) {
            addresses.push_back({everyone, port});
        }
        // An empty optional compares as less than 0, so this covers both no port and port 0.
        if (settings.port > 0) AddUnique(addresses, Endpoint{everyone, *settings.port});
    }
    // Also applies to addresses listed in the settings, so the result can be empty.
    if (settings.loopbackOnly) std::erase_if(addresses, [](const Endpoint& to) { return !IsLoopback(to.address); });
    return addresses;
}

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    ENetAddress parsed{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, parsed.port);
    if (error != std::errc() || stop != end || parsed.port == 0) return std::nullopt;
    // May look up a name, which can block. The copy supplies the terminating zero that a view
    // lacks.
    if (enet_address_set_host(&parsed, std::string(text.substr(0, colon)).c_str()) != 0) return std::nullopt;
    return EndpointOf(parsed);
}

std::string Endpoint::ToString() const {
    const std::uint32_t bits = ENET_NET_TO_HOST_32(address);
    return fmt::format("{}.{}.{}.{}:{}", bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF, port);
}

} // namespace vx
