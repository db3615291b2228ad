/*
 * Gives projectiles their velocity, from attaching to detaching. Straight flight sets it once, and
 * each update then measures the way flown, applies the range, moves the indicator and calls Steer,
 * which homing overrides to turn towards the target. The lob needs no updates, since a routine
 * started on attaching gives both of its pushes. An indicator belongs to the movement that made it
 * and is destroyed on detaching.
 */
#include "game/combat/projectiles/ProjectileMovements.h"

#include "engine/base/Describe.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/Ballistics.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/flow/GameService.h"

namespace vx::game {

void StraightProjectileMovement::Describe(TypeBuilder<StraightProjectileMovement>& type) {
    type.Field("m_speed", &StraightProjectileMovement::m_speed)
        .Field("m_targetIndicatorPrefab", &StraightProjectileMovement::m_targetIndicatorPrefab)
        .Field("m_targetIndicatorLayerMask", &StraightProjectileMovement::m_targetIndicatorLayerMask)
        .Field("m_atDistance", &StraightProjectileMovement::m_atDistance)
        .Field("m_maximumRange", &StraightProjectileMovement::m_maximumRange);
}

// The aim point is ignored, as the object's own rotation gives the direction. Position and
// distance are both reset because the component may fly again: an old position would count the
// jump from the last flight's end as distance flown.
void StraightProjectileMovement::AttachProjectileMovement(Vec3, ProjectileController& projectile) {
    projectile.SetVelocity(Object().Forward() * m_speed);
    m_lastPosition = Object().Position();
    m_distance = 0;
}

void StraightProjectileMovement::UpdateProjectileMovement(ProjectileController& projectile) {
    // The exchange stores the new position and hands back the previous one. The sum is the length
    // of the path, not the distance from the start: 3 forward and then 4 up make 7, not 5, so the
    // curves of a homing shot use up range.
    m_distance += Distance(std::exchange(m_lastPosition, Object().Position()), Object().Position());
    // A distance equal to the range still flies on. The distance never shrinks during a flight, so
    // a stopped projectile returns here at every later update; without that return, Steer could
    // set a homing one moving again. IgnoreDistance falls through to normal flight.
    if (m_distance > m_maximumRange) {
        if (m_atDistance == ProjectileAtDistance::StopProjectile) return projectile.SetVelocity({});
        if (m_atDistance == ProjectileAtDistance::DestroyProjectile) {
            return projectile.KillProjectile(ProjectileDestroyReason::Miss);
        }
    }
    if (m_targetIndicatorPrefab) PlaceIndicator(Normalized(projectile.Velocity()));
    Steer(projectile);
}

void StraightProjectileMovement::PlaceIndicator(Vec3 direction) {
    const auto hit = physics::CastRay({Object().Position(), direction}, UNLIMITED, {m_targetIndicatorLayerMask});
    // When the ray meets nothing, an existing indicator stays at its last spot, and none is made
    // before the first hit.
    if (!hit) return;
    if (!m_indicator) m_indicator = m_gameService->InstantiateGameObject(*m_targetIndicatorPrefab, hit->point, {});
    m_indicator->SetPosition(hit->point);
}

void StraightProjectileMovement::DetachProjectileMovement(ProjectileController&) {
    if (const auto indicator = std::exchange(m_indicator, nullptr)) m_gameService->DestroyGameObject(*indicator);
}

void HomingProjectileMovement::Describe(TypeBuilder<HomingProjectileMovement>& type) {
    type.Base<StraightProjectileMovement>().Field("_usePredictedPosition",
                                                  &HomingProjectileMovement::m_usePredictedPosition);
}

void HomingProjectileMovement::Steer(ProjectileController& projectile) {
    const Ref<ActorController> target = projectile.TargetActor();
    if (!target || !target->IsAlive()) return;

    const Vec3 feet = target->Object().Position();
    Vec3 aimPoint = target->Bounds().Center();
    // Only the predicted shift of the feet is added, so the aim stays at the height of the centre.
    // At distance 20 and speed 10 it looks 2 s ahead: feet going from (0, 0, 0) to (4, 0, 0) move
    // an aim of (0, 1, 0) to (4, 1, 0).
    if (m_usePredictedPosition)
        aimPoint += target->PredictedPosition(Distance(feet, Object().Position()) / m_speed) - feet;
    projectile.SetVelocity(m_speed * Normalized(aimPoint - Object().Position()));
}

void ParabolicProjectileMovement::Describe(TypeBuilder<ParabolicProjectileMovement>& type) {
    type.Field("_time", &ParabolicProjectileMovement::m_time)
        .Field("m_thrustDelay", &ParabolicProjectileMovement::m_thrustDelay)
        .Field("m_startVelocityY", &ParabolicProjectileMovement::m_startVelocityY)
        .Field("m_targetIndicatorPrefab", &ParabolicProjectileMovement::m_targetIndicatorPrefab);
}

void ParabolicProjectileMovement::AttachProjectileMovement(Vec3 target, ProjectileController& projectile) {
    if (m_targetIndicatorPrefab) {
        m_indicator = m_gameService->InstantiateGameObject(*m_targetIndicatorPrefab, Flat(target), {});
    }
    StartRoutine(Lob(projectile, target));
}

// The arc is worked out after the delay, from wherever the toss has carried the object by then.
// Setting the velocity replaces what is left of the toss, which would otherwise throw the arc off
// its target.
Routine ParabolicProjectileMovement::Lob(Ref<ProjectileController> projectile, Vec3 target) {
    projectile->Body().AddVelocity(UP * m_startVelocityY);
    co_await Seconds(m_thrustDelay);
    projectile->Body().SetVelocity(LaunchVelocity(target - Object().Position(), m_time));
}

void ParabolicProjectileMovement::DetachProjectileMovement(ProjectileController&) {
    if (const auto indicator = std::exchange(m_indicator, nullptr)) m_gameService->DestroyGameObject(*indicator);
}

void ProjectileLookInDirectionMoved::UpdateProjectileLooking(ProjectileController& projectile) {
    // A zero velocity has no direction to look in, so a stopped projectile keeps its last
    // rotation.
    if (projectile.Velocity() != Vec3()) Object().SetRotation(LookRotation(projectile.Velocity()));
}

} // namespace vx::game
