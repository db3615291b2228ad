/*
 * Ties an entity's component to the running peer, whose replicator takes its outgoing events and
 * hears of its destruction.
 */
#include "engine/replication/NetworkEntity.h"

#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/replication/Peer.h"

namespace vx {

void NetworkEntity::Describe(TypeBuilder<NetworkEntity>& type) { type.Field("state", &NetworkEntity::m_stateName); }

void NetworkEntity::OnDestroy() {
    // The peer may already be gone while the entity still has its id, and RunningPeer would fail
    // then.
    if (IsAttached() && Network::Self().m_peer) Network::RunningPeer().Replication().Abandon(m_id);
}

void NetworkEntity::Queue(const OutgoingEvent& event, EntityTargets targets) const {
    if (!IsAttached()) Fail("You can not raise events on entities which are not attached");
    Network::RunningPeer().Replication().QueueEvent(event, targets, m_id);
}

void NetworkEntity::FailForState(const std::type_info& wanted) const {
    // FindState returns null in both cases, so they are told apart here.
    if (!m_state) Fail("{} has no state before it attaches", Path());
    Fail("the state of {} is no {}", Path(), TypeName(wanted));
}

} // namespace vx
