#pragma once

#include "engine/replication/Token.h"

#include <optional>

namespace vx {

enum class DisconnectReason { Unknown, Timeout, Error, Disconnected, Authentication, MaxCCUReached };

// An IPv4 address and a port.
struct Endpoint {
    // From "192.168.0.7:27000".
    static std::optional<Endpoint> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Endpoint&) const = default;

    std::uint32_t address = 0; // in network byte order
    std::uint16_t port = 0;
};

// Names one peer of a session, and is never reused in it.
using PeerId = std::uint32_t;
inline constexpr PeerId HOST_PEER = 0;

// An accepted link to another peer: to a client on the host, to the host on a client.
struct Connection {
    PeerId id = HOST_PEER;
    Endpoint endpoint;
    Token connectToken;
    Token acceptToken;
};

// Sessions that are found by asking around count as the relay's.
enum class SessionSource { Direct, Relay };

// A hosted game, as a client that is looking for one sees it.
struct Session {
    std::string id; // 36 characters
    std::string hostName;
    Endpoint endpoint;
    Token hostData;
    int connectionsCurrent = 0; // the host and its clients
    int connectionsMax = 0;
    SessionSource source = SessionSource::Relay;
    bool isOpen = true;
    bool isVisible = true;
};

using SessionList = std::map<std::string, Session>; // by id

} // namespace vx
