/*
 * Tracks the actors inside a trigger volume and hits them on entry and, if set up so, at
 * intervals. Entering records a victim with its own countdown, staying runs that down, and leaving
 * or being destroyed removes it. A one-shot keeps its victims after they leave, so coming back
 * does not hurt again until the component is disabled.
 */
#include "game/flow/hazards/HazardComponent.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void HazardComponent::Describe(TypeBuilder<HazardComponent>& type) {
    type.Field("m_oneShot", &HazardComponent::m_oneShot)
        .Field("m_damageRate", &HazardComponent::m_damageRate)
        .Field("m_damageTime", &HazardComponent::m_damageTime)
        .Field("m_knockbackForce", &HazardComponent::m_knockbackForce)
        .Field("m_verticalKnockbackForce", &HazardComponent::m_verticalKnockbackForce)
        .Field("m_stunTime", &HazardComponent::m_stunTime)
        .Field("m_teamIndex", &HazardComponent::m_teamIndex);
}

void HazardComponent::OnDisable() {
    for (const Victim& victim : std::exchange(m_victims, {})) {
        if (victim.actor) victim.actor->Destroyed.RemoveAll(this);
    }
}

bool HazardComponent::ShouldDoIt(const ActorController* actor) const {
    return actor && actor->IsOwner() && actor->IsAlive() && ActsOn(actor->TeamIndex());
}

HazardComponent::Victim* HazardComponent::FindVictim(const ActorController& actor) {
    const auto found = std::ranges::find_if(m_victims, [&](const Victim& victim) { return victim.actor == &actor; });
    return found == m_victims.end() ? nullptr : &*found;
}

void HazardComponent::Forget(ActorController& actor) {
    // Works for an actor that is not listed too, which lets OnTriggerEnter clear an old entry and
    // subscription before adding new ones.
    std::erase_if(m_victims, [&](const Victim& victim) { return victim.actor == &actor; });
    actor.Destroyed.RemoveAll(this);
}

void HazardComponent::OnTriggerEnter(Collider& other) {
    const auto actor = other.GetComponent<ActorController>();
    if (!ShouldDoIt(actor) || (m_oneShot && FindVictim(*actor))) return;
    Forget(*actor);
    // Recorded before the hit, so that an actor destroyed by it is found and forgotten.
    m_victims.push_back({actor, m_damageTime});
    actor->Destroyed.Add(this, &HazardComponent::OnActorDestroyed);
    Hit(*actor);
}

void HazardComponent::OnTriggerStay(Collider& other) {
    const auto actor = other.GetComponent<ActorController>();
    if (m_oneShot || m_damageTime <= 0 || !ShouldDoIt(actor)) return;
    Victim* const victim = FindVictim(*actor);
    if (!victim) return;
    victim->secondsToNextHit -= Time::Delta();
    if (victim->secondsToNextHit > 0) return;
    // Reset before the hit, which may remove the victim and leave the pointer dangling. With 1
    // second between hits and steps of 0.4, the third step hits and the countdown restarts at 1.
    victim->secondsToNextHit = m_damageTime;
    Hit(*actor);
}

void HazardComponent::OnTriggerExit(Collider& other) {
    const auto actor = other.GetComponent<ActorController>();
    if (actor && !m_oneShot) Forget(*actor);
}

void HazardComponent::Hit(ActorController& actor) const {
    if (m_knockbackForce > 0) {
        const Vec3 away = Normalized(Flat(actor.Object().Position() - Object().Position()));
        actor.Knockback(away * m_knockbackForce + UP * m_verticalKnockbackForce, m_stunTime);
    }
    // A modifier of 25 turns a rate of 4 into 3, and 100 or more gives 0, never healing. A
    // negative rate skips this and heals in full.
    const float exposure = std::max(1 - actor.ActorDataModifier().CollisionDamage() / 100, 0.0f);
    actor.Damage(m_damageRate > 0 ? m_damageRate * exposure : m_damageRate);
}

} // namespace vx::game
