/*
 * Uses the actor's own body as the projectile. OnFire launches the actor, and the damage follows
 * later, from the collision callback. The two share no state, so while the weapon is attached,
 * running into a living enemy hurts it whether or not a charge is under way.
 */
#include "game/combat/weapons/ChargeWeaponController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void ChargeWeaponController::Describe(TypeBuilder<ChargeWeaponController>& type) {
    type.Base<WeaponControllerBase>()
        .Field("m_damage", &ChargeWeaponController::m_damage)
        .Field("m_speed", &ChargeWeaponController::m_speed)
        .Field("m_verticalSpeed", &ChargeWeaponController::m_verticalSpeed);
}

Ref<Collider> ChargeWeaponController::Collider() const { return GetComponent<CapsuleCollider>(); }

bool ChargeWeaponController::CanHit(ActorController& target) const {
    // Reads the actor from its own object and not from Actor(), so the question can be answered
    // before the weapon is attached.
    return GetComponent<ActorController>()->Vision()->HasLineOfSight(target);
}

void ChargeWeaponController::OnFire(ActorController* target) {
    if (!target) return;
    // Normalized, so distance does not change the speed: a target 3 to the side and 4 ahead, at
    // speed 10, gives 6 and 8. The vertical speed is added on top.
    const Vec3 direction = Normalized(target->Object().Position() - Actor()->Object().Position());
    Actor()->Charge(0, direction * m_speed + UP * m_verticalSpeed);
}

void ChargeWeaponController::OnCollisionEnter(const Collision& collision) {
    const Ref<ActorController> other = collision.other.GetComponent<ActorController>();
    if (!Actor() || !other || m_damage <= 0) return;
    if (other->IsAlive() && other->TeamIndex() != Actor()->TeamIndex()) other->Damage(m_damage);
}

} // namespace vx::game
