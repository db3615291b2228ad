/*
 * Turns each use of a special move into projectiles. OnUseSpecial fires once or starts KeepFiring,
 * and both ways end in Fire, which asks the virtual TargetActor and TargetPosition whom to aim at
 * and where to create the shot. The airstrike changes just those answers and the cap on shots.
 * Fire also records what it makes, so that detaching can destroy it.
 */
#include "game/combat/specials/ProjectileSpecials.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {
namespace {

// So that rounding does not cost the last shot of a duration that is a whole number of intervals.
constexpr float TIME_TOLERANCE = 1e-3f;

} // namespace

void ProjectileSpecialController::Describe(TypeBuilder<ProjectileSpecialController>& type) {
    type.Base<SpecialMoveController>()
        .Field("m_frontAnchorName", &ProjectileSpecialController::m_frontAnchorName)
        .Field("m_specialMoveProjectilePrefab", &ProjectileSpecialController::m_specialMoveProjectilePrefab)
        .Field("m_behaviourTree", &ProjectileSpecialController::m_behaviourTree);
}

// The order matters: firing stops first, so that no new shot follows the clean-up, and the base
// comes last because it empties the actor that Fire relies on.
void ProjectileSpecialController::DetachFromActor() {
    StopSpecial();
    m_projectiles.DestroyAll();
    SpecialMoveController::DetachFromActor();
}

GameObject& ProjectileSpecialController::FrontAnchor() const { return Actor().GetAttachmentPoint(m_frontAnchorName); }

void ProjectileSpecialController::EnableBehaviourTree() {
    if (m_behaviourTree) m_behaviourTree->SetEnabled(true);
}

void ProjectileSpecialController::Fire() {
    const ProjectileAttachProtocolToken token{.actorEntity = Actor().Entity(),
                                              .targetEntity = AttachedActor(TargetActor()).Entity()};
    GameObject& created = m_gameService->InstantiateGameObject(*m_specialMoveProjectilePrefab, TargetPosition(),
                                                               FrontAnchor().Rotation(), token);
    ProjectileController& projectile = *created.GetComponentInChildren<ProjectileController>();
    m_projectiles.Add(projectile);
    if (projectile.ActorDamage()) projectile.ActorDamage()->SetPlayerMagicPower(true);
}

void SpecialMineController::OnUseSpecial() {
    EnableBehaviourTree();
    Fire();
}

void SpecialWeaponController::Describe(TypeBuilder<SpecialWeaponController>& type) {
    type.Base<ProjectileSpecialController>()
        .Field("m_durationTime", &SpecialWeaponController::m_durationTime)
        .Field("m_rateOfFire", &SpecialWeaponController::m_rateOfFire);
}

void SpecialWeaponController::OnUseSpecial() {
    EnableBehaviourTree();
    m_timeRemaining = m_durationTime;
    // Without a duration no routine starts, so IsInUse does not hold back the next use.
    if (m_durationTime == 0) return Fire();
    m_firing = StartRoutine(KeepFiring());
}

// Fires at both ends of the duration: 1 s at intervals of 0.25 s gives five shots, with 1, 0.75,
// 0.5, 0.25 and 0 s remaining. The wait after the last shot still counts as in use.
// SetTimeRemaining changes how many shots follow, as the loop reads the same field.
Routine SpecialWeaponController::KeepFiring() {
    for (int shots = 0; m_timeRemaining > -TIME_TOLERANCE && shots < MaxShots() && Actor().IsAlive(); ++shots) {
        Fire();
        co_await Seconds(m_rateOfFire);
        // Takes off the nominal interval rather than the time that really passed, so uneven frames
        // do not change the number of shots.
        m_timeRemaining -= m_rateOfFire;
    }
    // The loop may end below zero, or with time left over after the cap or the actor's death.
    m_timeRemaining = 0;
}

void SpecialWeaponController::StopSpecial() {
    m_firing.Stop();
    // A stopped routine does not reach its own reset, so it is done here.
    m_timeRemaining = 0;
}

void SpecialAirstrikeController::Describe(TypeBuilder<SpecialAirstrikeController>& type) {
    type.Base<SpecialWeaponController>().Field("m_numTotalAirstrikes",
                                               &SpecialAirstrikeController::m_numTotalAirstrikes);
}

// Looked up afresh for every strike, so a later one can pick another enemy once the nearest has
// died or moved away.
Ref<ActorController> SpecialAirstrikeController::TargetActor() const {
    ActorList enemies = m_gameService->ActorsForTeamAlive(ENEMY_TEAM);
    m_gameService->SortByDistance(enemies, Actor());
    return enemies.empty() ? nullptr : enemies.front();
}

Vec3 SpecialAirstrikeController::TargetPosition() const {
    Vec3 spot = FrontAnchor().Position();
    if (const Ref<ActorController> target = TargetActor()) {
        spot = target->Object().Position();
    } else if (const Ref<ZoneController>& zone = m_zoneService->CurrentZone()) {
        spot = zone->BoundingVolume().Collider().WorldBounds().Center();
    }
    // Just the ground position comes from the spot, and the height is the anchor's: an enemy at
    // (5, 0, 8) and an anchor at height 2 give (5, 2, 8).
    return Flat(spot) + UP * FrontAnchor().Position().y;
}

} // namespace vx::game
