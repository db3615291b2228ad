/*
 * Routes replicated events to the ActorController that Awake finds, which every handler relies on.
 * Healing, shield time, loot and special refills act only on the owner, while buff levels and the
 * alert callbacks act only on the other peers. The remaining handlers run wherever the event
 * arrives; damage does too, and ReceiveDamage itself sorts out what the owner alone may do.
 */
#include "game/actors/ActorState.h"

#include "game/actors/ActorController.h"
#include "game/actors/animation/AnimatorController.h"
#include "game/combat/buffs/BuffController.h"
#include "game/combat/damage/ActorShieldController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/flow/camera/CameraService.h"
#include "game/progression/loot/LootService.h"

namespace vx::game {

void ActorState::Awake() { m_actor = GetComponent<ActorController>(); }
void ActorState::Attached() { m_actor->Attached(State()); }
void ActorState::Detached() { m_actor->Detached(); }
void ActorState::SimulateOwner() { m_actor->SimulateOwner(); }

void ActorState::OnEvent(const DamageEvent& event) { m_actor->ReceiveDamage(event); }

void ActorState::OnEvent(const HealEvent& event) {
    // Heal expects a negative amount, since it sends it on as damage. A value of 20 with a Heal
    // modifier of 10 becomes -22, which ReceiveDamage caps at the missing hit points.
    if (IsOwner()) m_actor->Heal(-event.value);
}

void ActorState::OnEvent(const InvincibilityEvent& event) {
    const auto shield = GetComponent<ActorInvincibilityShieldController>();
    // Extends the time that is left: 3 remaining and an event of 5 give 8.
    if (IsOwner() && shield) shield->SetTimeRemaining(shield->TimeRemaining() + event.value);
}

void ActorState::OnEvent(const LootEvent& event) {
    auto& loot = GetService<LootService>();
    const auto type = EnumFromInt<LootType>(event.type);
    // The type arrives as a plain number, so it must convert before it is dereferenced for the key
    // lookup.
    if (!IsOwner() || !m_actor->Player() || !type || !loot.HasKey(*type, event.key)) return;
    loot.Drop(*m_actor->Player(), *type, event.key, Object().Position());
}

void ActorState::OnEvent(const ReplenishSpecialEvent&) {
    if (!IsOwner() || !m_actor->SpecialMove()) return;
    m_actor->SpecialMove()->SetTime(0);
    m_actor->GiveSpecialUse();
}

void ActorState::OnEvent(const ModifierEvent& event) {
    if (!IsOwner() && m_actor->m_buffController) m_actor->m_buffController->SetBuffLevel(event.key, event.level);
}

void ActorState::OnEvent(const ConsumableModifierEvent& event) {
    if (!event.statusEffectKey.empty()) m_actor->AttachStatusEffect(event.statusEffectKey, event.timeBeforeDestory);
}

void ActorState::OnEvent(const ActorStatusEffectEvent& event) {
    m_actor->AttachStatusEffect(event.key, event.lifeTime);
}

void ActorState::OnEvent(const ActorFloatingTextEvent& event) { m_actor->ShowFloatingText(event); }

void ActorState::OnEvent(const ActorAnimatorEvent& event) {
    if (m_actor->Animator()) Apply(event, *m_actor->Animator());
}

void ActorState::OnEvent(const AiAlertEvent& event) {
    // The owner has heard it from its own AI.
    if (!IsOwner()) {
        // Listeners may be handed null, when the event names no entity or one without an
        // ActorController.
        const auto target = event.actorEntity ? event.actorEntity->GetComponent<ActorController>() : nullptr;
        (event.spotted ? m_actor->TargetSpotted : m_actor->TargetCleared)(target);
    }
    GetService<CameraService>().SetTargetFocus(Object(), event.spotted);
}

void ActorState::OnEvent(const ActorTeleportEvent& event) {
    Object().SetLocalPosition(event.position);
    Object().SetRotation(event.rotation);
    // Comes after the move, because the sounds play at the object's current position.
    m_actor->PlaySpawnEffects();
}

} // namespace vx::game
