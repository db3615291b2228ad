#pragma once

#include "engine/replication/NetworkEntity.h"

namespace vx::game {

class ActorController;

// Keeps one life of an actor. Actors are pooled, so a plain Ref would go on to mean whoever uses the object next; this
// is empty from the moment that the actor detaches.
class AttachedActor {
public:
    AttachedActor() = default;
    explicit AttachedActor(const NetworkEntity* entity);
    explicit AttachedActor(const ActorController* actor);

    Ref<NetworkEntity> Entity() const { return m_entity && m_entity->Id() == m_id ? m_entity : nullptr; }
    Ref<ActorController> Get() const;
    Ref<ActorController> IfAlive() const;

private:
    Ref<NetworkEntity> m_entity;
    EntityId m_id = 0;
};

} // namespace vx::game
