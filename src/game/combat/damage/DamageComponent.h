#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class ActorController;

enum class DamageResponse { Hit, Dodge, HitNonActor, Ignore };

// Something that hurts what it touches.
class IActorDamage {
public:
    virtual ~IActorDamage() = default;

    virtual float Damage() const = 0; // negative heals
    virtual float KnockbackForce() const = 0;
    virtual float Multiplier() const = 0;
    virtual void SetMultiplier(float multiplier) = 0;
    virtual bool PlayerMagicPower() const = 0;
    virtual void SetPlayerMagicPower(bool fromSpecial) = 0;

    // Decides what the contact means and, for a hit, passes it to the victim. The damager may be gone.
    virtual DamageResponse OnDamage(GameObject& touched, Vec3 normal, ActorController* damager,
                                    Vec3 damagerPosition) = 0;
};

// The victim's side of a hit.
class IActorDamagable {
public:
    virtual ~IActorDamagable() = default;
    virtual void OnDamage(const IActorDamage& damage, ActorController& victim, ActorController& damager,
                          Vec3 damagerPosition, Vec3 direction) = 0;
};

// The damage of a projectile, or of an actor that hurts by touch. It spares the damager's team and lets victims dodge.
class DamageComponent : public Component, public IActorDamage {
public:
    static void Describe(TypeBuilder<DamageComponent>& type);

    float Damage() const override { return m_damage; }
    float KnockbackForce() const override { return m_knockbackForce; }
    float Multiplier() const override { return m_multiplier; }
    void SetMultiplier(float multiplier) override { m_multiplier = multiplier; }
    bool PlayerMagicPower() const override { return m_playerMagicPower; }
    void SetPlayerMagicPower(bool fromSpecial) override { m_playerMagicPower = fromSpecial; }

    DamageResponse OnDamage(GameObject& touched, Vec3 normal, ActorController* damager, Vec3 damagerPosition) override;

private:
    void OnDisable() override;

    float m_damage = 0;
    float m_knockbackForce = 0;
    float m_multiplier = 1;
    bool m_playerMagicPower = false;
};

// Makes an actor a target: turns a hit into one DamageEvent, with armour and the attacker's statistics worked in.
class ActorDamageableController : public Component, public IActorDamagable {
public:
    void OnDamage(const IActorDamage& damage, ActorController& victim, ActorController& damager, Vec3 damagerPosition,
                  Vec3 direction) override;
};

} // namespace vx::game
