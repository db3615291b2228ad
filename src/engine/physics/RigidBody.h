#pragma once

#include "engine/scene/Component.h"

namespace vx {

// Lets an object fly, fall, slide and bounce. A free body sweeps its colliders along its velocity, so no speed takes
// it through a wall; it never spins, and it pushes nothing. A kinematic one moves only by its transform. Deactivating
// the object clears the velocity.
//
//     "RigidBody": { "kinematic": true, "gravity": false }                  someone who walks
//     "RigidBody": { "gravity": false, "bounciness": 1, "friction": 0 }     a shot that rebounds at full speed
//
// "drag" is the share of its velocity that it loses in a second, and "friction" how hard surfaces brake it.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    bool IsKinematic() const { return m_kinematic; }
    // Turning kinematic clears the velocity.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_gravity; }
    void SetUsesGravity(bool gravity);
    // While this is off, its colliders touch nothing and no cast finds them.
    bool DetectsCollisions() const { return m_detectsCollisions; }
    void SetDetectsCollisions(bool detects) { m_detectsCollisions = detects; }

    Vec3 Velocity() const { return m_velocity; }
    // Both wake the body, and do nothing to a kinematic one.
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(m_velocity + change); }

    // A free body that has been at rest for a moment. It still notices what touches it, and falls if its floor goes.
    bool IsSleeping() const;
    void WakeUp() { m_restingSeconds = 0; }

private:
    friend class BodyMover;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    bool m_kinematic = false;
    bool m_gravity = true;
    bool m_detectsCollisions = true;
    float m_drag = 0;
    float m_friction = 0.6f;
    float m_bounciness = 0;
    Vec3 m_velocity;
    float m_restingSeconds = 0;
    int m_place = -1; // in the simulation's list, while it is enabled
};

} // namespace vx
