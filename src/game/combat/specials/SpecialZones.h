#pragma once

#include "engine/content/Asset.h"
#include "game/combat/damage/ShieldZones.h"

namespace vx {
class SphereCollider;
}

namespace vx::game {

class MessageService;

// A team's sphere of protection, which announces its coming and going on the message bus.
class SpecialShieldSpawnController : public ShieldZone {
public:
    static void Describe(TypeBuilder<SpecialShieldSpawnController>& type);

    int Team() const { return m_team; }
    SphereCollider& Collider() const;
    float Radius() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ServiceRef<MessageService> m_messageService;
    int m_team = FRIENDLY_TEAM;
};

// Follows its actor, and once a second heals the team's actors inside it.
class SpecialHealSpawnController : public SpecialShieldSpawnController {
public:
    static void Describe(TypeBuilder<SpecialHealSpawnController>& type);

private:
    void Attached() override;
    void LateUpdate() override;
    void Pulse();

    float m_rateOfHeal = 100; // hit points a second
};

} // namespace vx::game
