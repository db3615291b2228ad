#pragma once

#include "engine/replication/Wire.h"

namespace vx {

// What peers say to each other. A packet on the reliable channel is a series of blocks, each holding one message; the
// last two kinds travel as datagrams, without a link.
enum class MessageKind {
    Hello,   // the protocol's fingerprint, the connect token
    Welcome, // the client's peer id, the accept token
    Refusal,
    Scene,   // its id, its number of entities, and the serial and state of each that still lives
    Create,  // id, template, pose, attach token, state
    Destroy, // id, detach token, last state
    Event,   // targets, the entity or the addressee, type, fields
    Query,   // fingerprint
    Offer,   // fingerprint, the session
};

inline Wire StartMessage(MessageKind kind) {
    Wire wire;
    wire.Pack(kind, 8);
    return wire;
}

inline MessageKind ReadKind(Wire& wire) {
    MessageKind kind{};
    wire.Pack(kind, 8);
    return kind;
}

} // namespace vx
