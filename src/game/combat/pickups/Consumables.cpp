/*
 * Turns a granted take into an effect on the taker and the end of the pickup. TakeBy in the base
 * class calls Pickup on each peer that hears of the take, but only the pickup's owner goes on to
 * Consume, so the effect is sent once. Each subclass differs just in the event it sends to the
 * actor's entity.
 */
#include "game/combat/pickups/Consumables.h"

#include "engine/base/Describe.h"
#include "game/combat/GoodNews.h"
#include "game/flow/GameService.h"

namespace vx::game {

// Replaces the base Pickup without calling it, so the object is never hung from the actor and no
// taken message goes out. TakeBy has already set the phase to Carried, which makes CanBeTakenBy
// refuse a second taker until the object is gone.
void ConsumableController::Pickup(ActorController& actor) {
    ShowParticleEffect();
    if (!IsOwner()) return;
    Consume(actor);
    m_gameService->DestroyGameObject(Object());
}

void HealthConsumableController::Describe(TypeBuilder<HealthConsumableController>& type) {
    // Names the time controller as base because ConsumableController has no fields or Describe of
    // its own.
    type.Base<ActorPickupTimeController>().Field("m_amount", &HealthConsumableController::m_amount);
}

void HealthConsumableController::Consume(ActorController& actor) {
    // The cast is required: braces do not allow an int variable to narrow to float.
    actor.Entity().Send(HealEvent{.value = static_cast<float>(m_amount)});
}

void InvincibilityConsumableController::Describe(TypeBuilder<InvincibilityConsumableController>& type) {
    type.Base<ActorPickupTimeController>().Field("m_seconds", &InvincibilityConsumableController::m_seconds);
}

void InvincibilityConsumableController::Consume(ActorController& actor) {
    actor.Entity().Send(InvincibilityEvent{.value = static_cast<float>(m_seconds)});
    ShowGoodNews(actor, "Invincibility");
}

void ReplenishSpecialConsumableController::Describe(TypeBuilder<ReplenishSpecialConsumableController>& type) {
    type.Base<ActorPickupTimeController>().Field("m_amount", &ReplenishSpecialConsumableController::m_amount);
}

void ReplenishSpecialConsumableController::Consume(ActorController& actor) {
    actor.Entity().Send(ReplenishSpecialEvent{.value = static_cast<float>(m_amount)});
    ShowGoodNews(actor, "Replenish Special");
}

void ModifierConsumableController::Describe(TypeBuilder<ModifierConsumableController>& type) {
    type.Base<ActorPickupTimeController>()
        .Field("m_destroyAferSeconds", &ModifierConsumableController::m_destroyAferSeconds)
        .Field("m_consumableEffectName", &ModifierConsumableController::m_consumableEffectName)
        .Field("m_statusEffectKey", &ModifierConsumableController::m_statusEffectKey);
}

void ModifierConsumableController::Consume(ActorController& actor) {
    actor.Entity().Send(
        ConsumableModifierEvent{.timeBeforeDestory = m_destroyAferSeconds, .statusEffectKey = m_statusEffectKey});
    ShowGoodNews(actor, m_consumableEffectName);
}

} // namespace vx::game
