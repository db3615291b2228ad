/*
 * Carries a pickup between lying in a room, being held by an actor and being gone. Attached arms
 * the trigger and routes its event to OnTriggeredEnter, where a derived class decides who may take
 * it. That class calls Hold for the actor and Pickup once the take stands. Hold and Release change
 * m_actor and the Killed subscription together, so a former holder's death no longer reaches this
 * pickup.
 */
#include "game/combat/pickups/ActorPickupControllerBase.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/scripting/Triggers.h"

namespace vx::game {

void ActorPickupControllerBase::Describe(TypeBuilder<ActorPickupControllerBase>& type) {
    type.Field("m_trigger", &ActorPickupControllerBase::m_trigger)
        .Field("m_particleEffect", &ActorPickupControllerBase::m_particleEffect)
        .Field("m_key", &ActorPickupControllerBase::m_key)
        .Field("m_attachmentName", &ActorPickupControllerBase::m_attachmentName);
}

void ActorPickupControllerBase::Attached() {
    // Undoes the switching off in an earlier Pickup, which would leave a reused object impossible
    // to take.
    SetTriggerEnabled(true);
    m_trigger->TriggerEvent().Add(this, &ActorPickupControllerBase::OnTriggeredEnter);
}

void ActorPickupControllerBase::Detached() {
    Release();
    m_trigger->TriggerEvent().RemoveAll(this);
}

void ActorPickupControllerBase::UseKey() { m_messageService->BroadcastMessage(ActorPickupDroppedMessage{.key = this}); }

void ActorPickupControllerBase::Pickup(ActorController& actor) {
    SetTriggerEnabled(false);
    // Comes before SetParent, as the effect is placed at the object's position, which is still the
    // spot where it lay.
    ShowParticleEffect();
    Object().SetParent(&actor.GetAttachmentPoint(m_attachmentName));
    // Local values count from the new parent, so they are set after it. The rotation is not reset
    // here.
    Object().SetLocalPosition({});
    Object().SetLocalScale(Vec3(1));
    m_messageService->BroadcastMessage(ActorPickupTakenMessage{.actor = actor, .key = this});
}

void ActorPickupControllerBase::Hold(ActorController& actor) {
    // The same actor is held first as taker and again as carrier, and must not be subscribed
    // twice.
    if (m_actor == &actor) return;
    Release();
    m_actor = actor;
    actor.Killed.Add(this, &ActorPickupControllerBase::OnKilled);
}

void ActorPickupControllerBase::Release() {
    const Ref<ActorController> actor = std::exchange(m_actor, nullptr);
    if (!actor) return;
    actor->Killed.Remove(this, &ActorPickupControllerBase::OnKilled);
    // Walking over a coin does not free the hands of someone who carries the bomb.
    const bool carriesAnother = !actor->CanPickup() && !Object().IsWithin(actor->Object());
    if (actor->Input() && !carriesAnother) actor->Input()->SetShootingEnabled(true);
}

void ActorPickupControllerBase::SetTriggerEnabled(bool enabled) {
    m_trigger->GetComponent<Collider>()->SetEnabled(enabled);
}

bool ActorPickupControllerBase::IsTriggerEnabled() const { return m_trigger->GetComponent<Collider>()->IsEnabled(); }

void ActorPickupControllerBase::ShowParticleEffect() {
    if (!m_particleEffect || (!IsOwner() && m_particleEffect->GetComponent<NetworkEntity>())) return;
    m_gameService->InstantiateGameObject(*m_particleEffect, Object().Position(), Object().Rotation());
}

} // namespace vx::game
