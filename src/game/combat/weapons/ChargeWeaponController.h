#pragma once

#include "engine/physics/Contacts.h"
#include "game/combat/weapons/WeaponControllerBase.h"

namespace vx::game {

// The actor itself lunges at its target and hurts what it runs into. It must sit on the actor's own object, where the
// collisions are reported.
class ChargeWeaponController : public WeaponControllerBase, public ICollisionListener {
public:
    static void Describe(TypeBuilder<ChargeWeaponController>& type);

    Ref<vx::Collider> Collider() const override;
    float Damage() const override { return m_damage; }
    bool CanHit(ActorController& target) const override;

private:
    void OnFire(ActorController* target) override;
    void OnCollisionEnter(const Collision& collision) override;

    float m_damage = 0;
    float m_speed = 10;
    float m_verticalSpeed = 0;
};

} // namespace vx::game
