/*
 * Keeps a stack of pooled objects under an actor's slot and tells the actor as they come and go.
 * Set asks MakeRoom what happens to the older objects and then pushes the new one; the subclasses
 * change only that step. Attach must come before Push, because Push dereferences m_actor.
 */
#include "game/actors/addons/ActorSlotController.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/core/blocks/GameObjectExtensions.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/flow/GameService.h"

namespace vx::game {

void ActorSlotController::Describe(TypeBuilder<ActorSlotController>& type) {
    type.Field("m_slot", &ActorSlotController::m_slot);
}

void ActorSlotController::Attach(ActorController& actor) { m_actor = actor; }

void ActorSlotController::Detach() {
    // Pop still reports to m_actor, so the stack has to be emptied before the actor is forgotten.
    DestroyAll();
    m_actor = nullptr;
}

Ref<GameObject> ActorSlotController::Set(const GameObject* prefab) {
    if (!prefab) {
        Pop();
        return {};
    }
    // Room is made before the push, or the default MakeRoom would pop the new object. With A held,
    // setting B leaves only B in the plain slot, A inactive below B in the exclusive one, and both
    // active in the inclusive one.
    MakeRoom();
    return Push(*prefab);
}

GameObject& ActorSlotController::Push(const GameObject& prefab) {
    GameObject& instance = m_gameService->PrefabPool().Instantiate(prefab, &Object());
    SnapToParent(instance);
    // The object learns its actor before the actor's listeners hear of the object.
    if (const auto attachable = instance.GetComponent<IActorAttachable>()) attachable->AttachToActor(*m_actor);
    m_actor->AttachmentAdded(instance);
    m_stack.push_back(instance);
    return instance;
}

void ActorSlotController::Pop() {
    if (m_stack.empty()) return;
    const Ref<GameObject> instance = m_stack.back();
    m_stack.pop_back();
    // An instance may be gone already; its entry is then dropped without any notice to the actor.
    if (!instance) return;
    if (const auto attachable = instance->GetComponent<IActorAttachable>()) attachable->DetachFromActor();
    m_actor->AttachmentRemoved(*instance);
    m_gameService->PrefabPool().Destroy(*instance);
}

void ActorSlotController::DestroyAll() {
    while (!m_stack.empty()) Pop();
}

void ActorSlotStackExclusiveController::MakeRoom() {
    // The older objects stay in the stack, so Children still returns them and DestroyAll still
    // reaches them.
    for (const Ref<GameObject>& older : Children()) {
        if (!older) continue;
        m_actor->AttachmentRemoved(*older);
        older->SetActive(false);
    }
}

} // namespace vx::game
