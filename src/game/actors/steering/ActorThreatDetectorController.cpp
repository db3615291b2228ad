/*
 * Steers an actor out of the way of what lies ahead. Each frame Update casts a sphere forward,
 * Assess decides by collider and components which hits matter, and Approach predicts how near each
 * will come. Only the soonest threat counts: the agent's walk is stopped and the agent is pushed
 * at the actor's full speed. Without a threat the walk resumes.
 */
#include "game/actors/steering/ActorThreatDetectorController.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/combat/projectiles/ProjectileController.h"

namespace vx::game {

void ActorThreatDetectorController::Describe(TypeBuilder<ActorThreatDetectorController>& type) {
    type.Field("m_projectileScale", &ActorThreatDetectorController::m_projectileScale)
        .Field("m_geometryScale", &ActorThreatDetectorController::m_geometryScale)
        .Field("m_maxLookahead", &ActorThreatDetectorController::m_maxLookahead)
        .Field("m_minimumEnemyRange", &ActorThreatDetectorController::m_minimumEnemyRange)
        .Method("OnDoorOpenChanged", &ActorThreatDetectorController::OnDoorOpenChanged);
}

void ActorThreatDetectorController::Awake() {
    m_navMeshAgent = GetComponent<NavAgent>();
    // Off until OnDoorOpenChanged reports shut doors.
    SetEnabled(false);
}

void ActorThreatDetectorController::OnDoorOpenChanged(bool open) {
    SetEnabled(!open);
    // Update no longer runs once the doors open, so Velocity would go on reporting the last push.
    m_velocity = {};
}

void ActorThreatDetectorController::Update() {
    const auto actor = GetComponent<ActorController>();
    // Going on would enable the agent again, which NavAgentMovementController switches off when
    // the actor stops thinking.
    if (!actor->IsThinking()) return;

    const float radius = m_navMeshAgent->Radius();
    // Raised by its radius, the sphere rests on the object's position instead of sinking halfway
    // into the floor.
    const Solid probe = Solid::Sphere(Object().Position() + UP * radius, radius);
    std::optional<Threat> soonest;
    for (const CastHit& hit : physics::CastAll(probe, Object().Forward(), m_maxLookahead)) {
        const auto threat = Assess(hit);
        if (threat && (!soonest || threat->time < soonest->time)) soonest = threat;
    }

    m_velocity = soonest ? -Normalized(soonest->direction) * actor->ActorDataModifier().Speed() : Vec3();
    m_navMeshAgent->SetEnabled(true);
    m_navMeshAgent->SetStopped(soonest.has_value());
    if (soonest) m_navMeshAgent->Move(m_velocity * Time::Delta());
}

auto ActorThreatDetectorController::Assess(const CastHit& hit) const -> std::optional<Threat> {
    const GameObject& other = hit.collider->Object();
    const auto body = hit.collider->Body();
    const Vec3 velocity = body ? body->Velocity() : Vec3();

    if (hit.collider.As<BoxCollider>() && GetService<NavigationService>().LayersMask().Has(other.Layer())) {
        // Uses the point that was hit, as the centre of a long wall may be far off. The radius is
        // half the diagonal of the bounds, scaled: a diagonal of 5 gives 2.5 * 1.5 = 3.75.
        return Approach(hit.point, {}, Length(hit.collider->WorldBounds().Size()) / 2 * m_geometryScale);
    }
    if (const auto sphere = hit.collider.As<SphereCollider>(); sphere && other.GetComponent<ProjectileController>()) {
        auto threat = Approach(other.Position(), velocity, sphere->Radius() * m_projectileScale);
        if (threat) threat->direction = Flat(m_navMeshAgent->Velocity() - velocity);
        return threat;
    }
    const auto capsule = hit.collider.As<CapsuleCollider>();
    // The cast can hit the actor's own capsule, which must not count.
    if (capsule && &other != &Object() && other.GetComponent<ActorController>()) {
        // Keeps a gap beyond the capsule: a radius of 0.5 and the default range of 3 make 3.5. A
        // negative range counts as none.
        return Approach(other.Position(), velocity, capsule->Radius() + std::max(0.0f, m_minimumEnemyRange));
    }
    return std::nullopt;
}

// The moment at which something comes nearest and where it is then, if that is too near.
auto ActorThreatDetectorController::Approach(Vec3 position, Vec3 velocity, float radius) const
    -> std::optional<Threat> {
    const Vec3 offset = Flat(position - Object().Position());
    const Vec3 closing = Flat(velocity - m_navMeshAgent->Velocity());
    // Without relative motion the distance never changes, and the division below would be by zero.
    if (Normalized(closing) == Vec3()) return std::nullopt;
    // The time at which offset + closing * time is shortest. Something 4 ahead and 1 to the side,
    // closing at 2, is nearest after 8 / 4 = 2 seconds, 1 to the side.
    const float time = -glm::dot(offset, closing) / SqrLength(closing);
    const Vec3 nearest = offset + closing * time;
    if (Length(nearest) >= m_navMeshAgent->Radius() + radius) return std::nullopt;
    return Threat{time, nearest};
}

} // namespace vx::game
