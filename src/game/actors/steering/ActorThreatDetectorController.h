#pragma once

#include "engine/scene/Component.h"

namespace vx {
class NavAgent;
struct CastHit;
} // namespace vx

namespace vx::game {

// Looks ahead of the actor on its object for walls, shots and other actors. While one is on a collision course, it
// halts the actor's walk and pushes it aside. It works only while the doors are shut.
class ActorThreatDetectorController : public Component {
public:
    static void Describe(TypeBuilder<ActorThreatDetectorController>& type);

    void OnDoorOpenChanged(bool open);
    // Of the push in this frame.
    Vec3 Velocity() const { return m_velocity; }

private:
    struct Threat {
        float time;     // until it is nearest
        Vec3 direction; // to get away from
    };

    void Awake() override;
    void Update() override;
    std::optional<Threat> Assess(const CastHit& hit) const;
    std::optional<Threat> Approach(Vec3 position, Vec3 velocity, float radius) const;

    float m_projectileScale = 1.5f;
    float m_geometryScale = 1.5f;
    float m_maxLookahead = 1.5f;
    float m_minimumEnemyRange = 3;

    Ref<NavAgent> m_navMeshAgent;
    Vec3 m_velocity;
};

} // namespace vx::game
