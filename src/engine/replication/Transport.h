#pragma once

#include "engine/replication/Session.h"

namespace vx {

struct NetworkSettings;

enum class Channel {
    Reliable, // everything arrives, in order
    Latest,   // packets may be lost, and none arrives after a later one
};

// Carries packets over links between peers, and single datagrams between peers that have no link. A client's one link
// is HOST_PEER; a host numbers its links from 1 and reuses no number.
class Transport {
public:
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void OnLinked(PeerId link, const Endpoint& endpoint) = 0;
        // Also for a link that never came about, but not for one that this side has closed.
        virtual void OnUnlinked(PeerId link, DisconnectReason reason) = 0;
        virtual void OnPacket(PeerId link, Channel channel, ByteView packet) = 0;
        virtual void OnDatagram(const Endpoint& sender, ByteView datagram) = 0;
    };

    virtual ~Transport() = default;

    virtual void Poll(Receiver& receiver) = 0;
    virtual void Connect(const Endpoint& host) = 0;
    virtual void Send(PeerId link, Channel channel, ByteView packet) = 0;
    virtual void SendDatagram(const Endpoint& addressee, ByteView datagram) = 0;
    // Puts what has been sent on its way now.
    virtual void Flush() {}
    // Takes leave once what has been sent has arrived. Nothing more is reported of the link.
    virtual void Close(PeerId link) = 0;
    virtual bool HasLinks() const { return false; } // those that are closing included

    virtual std::uint16_t Port() const { return 0; }
    virtual float RoundTripSeconds(PeerId) const { return 0; }
    virtual std::uint64_t BytesReceived() const { return 0; }
    virtual std::uint64_t BytesSent() const { return 0; }
};

inline constexpr int MAX_LINKS = 16;

// Both return null when no socket can be bound.
std::unique_ptr<Transport> OpenUdpHost(const NetworkSettings& settings);
std::unique_ptr<Transport> OpenUdpClient(const NetworkSettings& settings);
// Where a client with these settings asks for sessions.
std::vector<Endpoint> SearchAddresses(const NetworkSettings& settings);

} // namespace vx
