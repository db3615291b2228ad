/*
 * Packs changed properties into numbered packets and finds out from the other side's reports which
 * of them must go again. A round turns waiting masks into updates and notes these under the
 * packet's number. Receive settles the notes, and whatever did not count returns to the waiting
 * masks. Since only masks are noted, a repeat carries current values.
 */
#include "engine/replication/StateStream.h"

namespace vx {
namespace {

// With one more update a packet still fits into a datagram.
constexpr std::size_t FULL_PACKET_BYTES = 1100;
constexpr int MAX_PACKETS_PER_ROUND = 8;
constexpr std::size_t MAX_UNSETTLED = 256;
constexpr std::uint32_t REPORT_WIDTH = 64;

} // namespace

void StateStream::SendRound(NetworkFrame frame, const Sender& send) {
    PeerId owner = m_self;
    int packets = 1;
    StartPacket(owner, frame);

    // Going on where the last round stopped gives every entity its turn when there is too much to send.
    auto next = m_waiting.lower_bound(m_resumeAt);
    for (std::size_t left = m_waiting.size(); left > 0; --left) {
        if (next == m_waiting.end()) next = m_waiting.begin();
        auto& [id, waiting] = *next;
        m_resumeAt = id;
        if (m_entities.Find(id)) {
            if (OwnerOf(id) != owner || m_packet.Data().size() >= FULL_PACKET_BYTES) {
                // Counts the packet about to start. The ninth is refused: the eighth goes out
                // after the loop, and m_resumeAt stays at the entity that found no room.
                if (++packets > MAX_PACKETS_PER_ROUND) break;
                send(m_packet.Data());
                owner = OwnerOf(id);
                StartPacket(owner, frame);
            }
            AddUpdate(id, waiting);
        } else {
            waiting = 0;
        }
        next = waiting == 0 ? m_waiting.erase(next) : std::next(next);
    }
    if (packets <= MAX_PACKETS_PER_ROUND) m_resumeAt = 0;
    send(m_packet.Data());
    while (m_unsettled.size() > MAX_UNSETTLED) GiveUpOldest();
}

void StateStream::StartPacket(PeerId owner, NetworkFrame ownFrame) {
    m_unsettled.push_back({++m_lastSent});
    m_packet.Rewind();
    m_packet.WriteCompact(m_lastSent);
    m_packet.WriteCompact(m_newestReceived);
    m_packet.Write(m_counted, REPORT_WIDTH);
    m_packet.WriteCompact(owner);
    // State that the host relays carries its owner's frame, not the host's.
    m_packet.WriteCompact(owner == m_self ? ownFrame : m_clocks[owner].Newest());
}

void StateStream::AddUpdate(EntityId id, Mask& waiting) {
    m_update.Rewind();
    const Mask written = m_entities.Find(id)->state->WriteUpdate(m_update, waiting);
    // Properties that were not written keep waiting for a later round.
    waiting &= ~written;
    m_packet.WriteCompact(SerialOf(id));
    m_packet.WriteBlock(m_update.Data());
    m_unsettled.back().updates.emplace_back(id, written);
}

void StateStream::Receive(ByteView packet, const std::function<void(EntityId, Mask)>& applied) {
    Wire wire(packet);
    const std::uint32_t number = wire.ReadCompact();
    const std::uint32_t newestSeen = wire.ReadCompact();
    const std::uint64_t counted = wire.Read(REPORT_WIDTH);
    const PeerId owner = wire.ReadCompact();
    const NetworkFrame frame = wire.ReadCompact();
    wire.Require(number > m_newestReceived && newestSeen <= m_lastSent, "a state packet out of order");
    wire.Require(owner != m_self && (owner == m_other || m_other == HOST_PEER), "state that is not the sender's");

    SettleSent(newestSeen, counted);
    const std::uint32_t advance = number - std::exchange(m_newestReceived, number);
    // If 13 follows 10, the bits move up by 3, and those of 11 and 12 stay 0 as not counted.
    // Shifting by 64 or more would be undefined, hence the 0.
    m_counted = advance < REPORT_WIDTH ? m_counted << advance : 0;
    if (const auto clock = m_clocks.find(owner); clock != m_clocks.end()) clock->second.Observe(frame);

    bool isComplete = true;
    while (!wire.IsAtEnd()) {
        const EntityId id = MakeEntityId(owner, wire.ReadCompact());
        Wire update(wire.ReadBlock());
        const EntityRegistry::Entry* const entry = m_entities.Find(id);
        if (!entry) {
            isComplete = false; // it may have overtaken the entity's creation, and has to come again
            continue;
        }
        const Mask read = entry->state->ReadUpdate(update);
        update.RequireEnd();
        entry->state->Accept(read, frame);
        applied(id, read);
    }
    // One unknown entity leaves the whole packet uncounted, so updates already applied come again
    // too.
    if (isComplete) m_counted |= 1;
}

void StateStream::SettleSent(std::uint32_t newestSeen, std::uint64_t counted) {
    while (!m_unsettled.empty() && m_unsettled.front().number <= newestSeen) {
        const std::uint32_t age = newestSeen - m_unsettled.front().number;
        // With 20 as the newest seen, packet 17 has age 3 and is looked up in bit 3. Those too old
        // for the report are taken as lost.
        if (age < REPORT_WIDTH && (counted >> age & 1) != 0) {
            m_unsettled.pop_front();
        } else {
            GiveUpOldest();
        }
    }
}

void StateStream::GiveUpOldest() {
    for (const auto& [id, properties] : m_unsettled.front().updates) MarkChanged(id, properties);
    m_unsettled.pop_front();
}

} // namespace vx
