/*
 * Pairs an entity with the id it had when it was captured, so that a reused object no longer
 * matches.
 */
#include "game/combat/AttachedActor.h"

#include "game/actors/ActorController.h"

namespace vx::game {

AttachedActor::AttachedActor(const NetworkEntity* entity) {
    // A null or detached entity leaves the object empty, with the same values as the default
    // constructor.
    if (!entity || !entity->IsAttached()) return;
    m_entity = entity->GetComponent<NetworkEntity>();
    m_id = entity->Id();
}

AttachedActor::AttachedActor(const ActorController* actor) : AttachedActor(actor ? &actor->Entity() : nullptr) {}

Ref<ActorController> AttachedActor::Get() const {
    const Ref<NetworkEntity> entity = Entity();
    return entity ? entity->GetComponent<ActorController>() : nullptr;
}

// Narrower than Get, which still returns an actor that is dead but attached.
Ref<ActorController> AttachedActor::IfAlive() const {
    const Ref<ActorController> actor = Get();
    return actor && actor->IsAlive() ? actor : nullptr;
}

} // namespace vx::game
