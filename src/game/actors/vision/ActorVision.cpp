/*
 * Answers whether an actor can see another, by distance, by angle or by sweeping a solid through
 * the scene. CanSeeActor is pure geometry and ignores walls; HasLineOfSight is the separate,
 * costlier check for obstacles, limited by the Range of the concrete vision.
 */
#include "game/actors/vision/ActorVision.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"

namespace vx::game {
namespace {

LayerMask WithLayerOf(const ActorController& actor, LayerMask mask) {
    // Adds the actor's own layer, since a cast could not hit it otherwise. Mask 0b0001 with layer
    // 3 becomes 0b1001.
    return {mask.bits | 1u << actor.Object().Layer()};
}

bool IsHitOn(const CastHit& hit, const ActorController& actor) { return &hit.collider->Object() == &actor.Object(); }

} // namespace

bool ActorVisionControllerBase::HasLineOfSight(const ActorController& target) const {
    const Vec3 toTarget = target.Object().Position() - Object().Position();
    // Only boxes and the target's own colliders end the sweep; whatever else lies on those layers
    // is passed through.
    const auto stops = [&](const Collider& collider) {
        return dynamic_cast<const BoxCollider*>(&collider) || &collider.Object() == &target.Object();
    };
    // The sweep is no longer than the vision's range, so a target out of its reach gives no hit
    // and counts as not in sight.
    const auto nearest = physics::Cast(GetComponent<CapsuleCollider>()->WorldSolid(), Normalized(toTarget),
                                       std::min(Range(), Length(toTarget)),
                                       {WithLayerOf(target, m_navigationService->LayersMask())}, stops);
    // Given the filter above, a nearest hit that is not a box belongs to the target.
    return nearest && !nearest->collider.As<BoxCollider>();
}

void SphereActorVisionController::Describe(TypeBuilder<SphereActorVisionController>& type) {
    type.Field("m_radius", &SphereActorVisionController::m_radius);
}

bool SphereActorVisionController::CanSeeActor(const ActorController& target) const {
    return Distance(Object().Position(), target.Object().Position()) < m_radius;
}

void ConeActorVisionController::Describe(TypeBuilder<ConeActorVisionController>& type) {
    type.Base<SphereActorVisionController>().Field("m_angle", &ConeActorVisionController::m_angle);
}

bool ConeActorVisionController::CanSeeActor(const ActorController& target) const {
    if (!SphereActorVisionController::CanSeeActor(target)) return false;
    // The opening is split evenly about the forward direction: 90 sees less than 45 degrees to
    // either side. A full circle skips the test, as a target exactly behind, at 180, would fail
    // the strict comparison.
    return m_angle >= 360 || Angle(Object().Forward(), target.Object().Position() - Object().Position()) < m_angle / 2;
}

void ActorSphereCollideController::Describe(TypeBuilder<ActorSphereCollideController>& type) {
    type.Field("m_sphereCollider", &ActorSphereCollideController::m_sphereCollider);
}

bool ActorSphereCollideController::IsActorVisible(const ActorController& actor, Vec3 position, Vec3 direction) const {
    const LayerMask layers = WithLayerOf(actor, LayerMask::Of({"NavMesh", "Environment"}));
    const auto hit = physics::Cast(Solid::Sphere(position, m_sphereCollider->Radius()), direction, UNLIMITED, {layers});
    // The nearest hit decides, so anything on the mask's layers that the ball meets first hides
    // the actor.
    return hit && IsHitOn(*hit, actor);
}

} // namespace vx::game
