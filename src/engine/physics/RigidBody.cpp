/*
 * Keeps a body's settings and velocity, and has the world's Simulation hold it only while it is
 * enabled. Changes to how it moves also wake it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Describe.h"
#include "engine/physics/Simulation.h"

namespace vx {

constexpr float SECONDS_UNTIL_SLEEP = 0.4f;

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("kinematic", &RigidBody::m_kinematic)
        .Field("gravity", &RigidBody::m_gravity)
        .Field("drag", &RigidBody::m_drag)
        .Field("friction", &RigidBody::m_friction)
        .Field("bounciness", &RigidBody::m_bounciness);
}

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again keeps the velocity and wakes nothing.
    if (std::exchange(m_kinematic, kinematic) == kinematic) return;
    m_velocity = {};
    WakeUp();
}

void RigidBody::SetUsesGravity(bool gravity) {
    if (std::exchange(m_gravity, gravity) != gravity) WakeUp();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) Fail("{}: a velocity must be finite", Path());
    // A kinematic body ignores the new velocity, though one that is not finite has already failed
    // above.
    if (m_kinematic) return;
    m_velocity = velocity;
    WakeUp();
}

// At exactly 0.4 seconds of rest it is still awake.
bool RigidBody::IsSleeping() const { return m_restingSeconds > SECONDS_UNTIL_SLEEP; }

void RigidBody::OnEnable() { World::Get<Simulation>().Add(*this); }

void RigidBody::OnDisable() {
    World::Get<Simulation>().Remove(*this);
    m_velocity = {};
    WakeUp();
}

} // namespace vx
