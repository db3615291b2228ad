#pragma once

#include "engine/replication/EntityRegistry.h"

#include <deque>

namespace vx {

using RemoteClocks = std::map<PeerId, RemoteClock>;

// The flow of state over one link, in both directions. Packets may be lost, so each tells the other side which of its
// packets have counted; the properties of the others are sent again, with the values they have by then.
//
// A packet holds its number, that report, one owner with that owner's frame, and updates of that owner's entities.
class StateStream {
public:
    using Mask = EntityState::Mask;
    using Sender = std::function<void(ByteView packet)>;

    StateStream(EntityRegistry& entities, RemoteClocks& clocks, PeerId self, PeerId other)
        : m_entities(entities), m_clocks(clocks), m_self(self), m_other(other) {}

    void MarkChanged(EntityId id, Mask properties) { m_waiting[id] |= properties; }
    // Sends what is waiting, as far as one round allows; an empty packet at least, as a sign of life.
    void SendRound(NetworkFrame frame, const Sender& send);
    // Applies a packet, and tells `applied` of each update that it held.
    void Receive(ByteView packet, const std::function<void(EntityId, Mask)>& applied);

private:
    struct SentPacket {
        std::uint32_t number;
        std::vector<std::pair<EntityId, Mask>> updates;
    };

    void StartPacket(PeerId owner, NetworkFrame ownFrame);
    void AddUpdate(EntityId id, Mask& waiting);
    void SettleSent(std::uint32_t newestSeen, std::uint64_t counted);
    void GiveUpOldest();

    EntityRegistry& m_entities;
    RemoteClocks& m_clocks;
    PeerId m_self;
    PeerId m_other;

    std::map<EntityId, Mask> m_waiting;
    EntityId m_resumeAt = 0; // where the last round ran out of room
    std::deque<SentPacket> m_unsettled;
    std::uint32_t m_lastSent = 0;
    Wire m_packet;
    Wire m_update;

    std::uint32_t m_newestReceived = 0;
    std::uint64_t m_counted = 0; // bit n: the packet n before the newest
};

} // namespace vx
