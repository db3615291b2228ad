/*
 * Destroys entities after a set time and sends triggers through the network.
 */
#include "game/network/EntityBehaviours.h"

#include "engine/replication/Network.h"

namespace vx::game {

void NetworkDestroyController::Describe(TypeBuilder<NetworkDestroyController>& type) {
    type.Field("m_lifeTime", &NetworkDestroyController::m_lifeTime);
}

void NetworkDestroyController::Attached() {
    // Only the owner starts the countdown, so the peers do not each destroy the entity.
    if (IsOwner()) After(m_lifeTime, [this] { Network::Destroy(Entity()->Object()); });
}

void NetworkTriggerController::Describe(TypeBuilder<NetworkTriggerController>& type) {
    type.Field("m_triggered", &NetworkTriggerController::m_triggered)
        .Method("Trigger", &NetworkTriggerController::Trigger);
}

void NetworkTriggerController::Trigger() {
    // The event list is not fired here but in OnEvent, when the event arrives. Before attachment
    // the call does nothing.
    if (IsAttached()) Entity()->Send(ActorTriggerEvent{});
}

void NetworkTriggerController::Terminate() { Network::Destroy(Object()); }

} // namespace vx::game
