#pragma once

// Networked trigger volumes that act for the actor in their ShieldAttachProtocolToken.

#include "engine/physics/Contacts.h"
#include "game/actors/teams/TeamModel.h"
#include "game/combat/AttachedActor.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class ShieldZone : public EntityBehaviour, public ITriggerListener {
protected:
    void Initialized() override;

    // Both are from the token. There may be no actor, or none any more.
    const AttachedActor& Actor() const { return m_actor; }
    float MagicPowerRate() const { return m_magicPowerRate; }

private:
    AttachedActor m_actor;
    float m_magicPowerRate = 0;
};

// Hurts every actor that enters, whatever its team, armour or luck, for some seconds and while its own actor lives. A
// positive knockback force pulls toward its centre.
class DamageShieldController : public ShieldZone {
public:
    static void Describe(TypeBuilder<DamageShieldController>& type);

private:
    void Attached() override;
    void OnTriggerEnter(Collider& other) override;

    float m_lifeTime = 2;
    float m_damageValue = 0;
    float m_knockbackForce = 0;
    float m_knockbackTime = 0;
    float m_stunTime = 0;
};

// Stuns the actors of one team as they enter. Each peer stuns the ones that it owns.
class StunController : public ShieldZone {
public:
    static void Describe(TypeBuilder<StunController>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    int m_team = ENEMY_TEAM;
    float m_stunTime = 2;
};

// Rides on its actor and swallows the projectiles of every team but one.
class ShieldController : public ShieldZone {
public:
    static void Describe(TypeBuilder<ShieldController>& type);

private:
    void Attached() override;
    void OnTriggerEnter(Collider& other) override;

    int m_team = FRIENDLY_TEAM;
};

} // namespace vx::game
