// Reads arbitrary bytes as every token, event and state of the game. What is accepted must be fit to be passed on.

#include "game/network/NetworkProtocol.h"

using namespace vx;

namespace {

// Whether the bytes were accepted. Any other exception is a finding.
bool Accepts(ByteView bytes, const std::function<void(Wire&)>& read) {
    try {
        Wire wire(bytes);
        read(wire);
        return true;
    } catch (const MalformedMessage&) {
        return false;
    }
}

void Check(bool condition) {
    if (!condition) std::abort();
}

void FuzzToken(const Protocol& protocol, ByteView bytes) {
    Token token;
    if (!Accepts(bytes, [&](Wire& wire) { token = protocol.ReadToken(wire); })) return;
    Wire again;
    try {
        protocol.WriteToken(again, token);
    } catch (const std::invalid_argument&) {
        return; // it needs an entity, and there are none here
    }
    Check(Accepts(again.Data(), [&](Wire& wire) { protocol.ReadToken(wire); }));
}

void FuzzState(EntityState& state, ByteView bytes) {
    Accepts(bytes, [&](Wire& wire) { state.Accept(state.ReadUpdate(wire), 1); });
    Accepts(bytes, [&](Wire& wire) {
        state.ReadAll(wire);
        state.Accept(state.All());
    });
    state.Glide(2);
    state.Publish(false);

    for (EntityState::Mask waiting = state.All(); waiting != 0;) {
        Wire again;
        const EntityState::Mask written = state.WriteUpdate(again, waiting);
        Check(written != 0 && Accepts(again.Data(), [&](Wire& wire) { Check(state.ReadUpdate(wire) == written); }));
        waiting &= ~written;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const World world;
    const Protocol& protocol = game::NetworkProtocol();
    const ByteView bytes(data, size);
    FuzzToken(protocol, bytes);
    Accepts(bytes, [&](Wire& wire) { protocol.ReadEventType(wire).deliver(wire, {}); });
    FuzzState(*protocol.States()[bytes[0] % protocol.States().size()].create(), bytes.subspan(1));
    return 0;
}
