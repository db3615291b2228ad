/*
 * Fires projectiles made from a prefab, which also answers for the weapon's collider and damage.
 * OnFire aims the pattern, fills in a volley and hands it to each anchor, which creates the
 * projectiles over time. Those from the front anchors come back through OnProjectileCreated, where
 * they get their upgrades and join m_projectiles. That set is destroyed when the actor moves, if
 * the weapon is set up so.
 */
#include "game/combat/weapons/WeaponController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/actors/vision/ProjectileVision.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/combat/weapons/ProjectileAnchorController.h"

namespace vx::game {

void ProjectileWeaponBase::Describe(TypeBuilder<ProjectileWeaponBase>& type) {
    type.Base<WeaponControllerBase>()
        .Field("m_projectilePrefab", &ProjectileWeaponBase::m_projectilePrefab)
        .Field("m_destroyProjectilesOnMovement", &ProjectileWeaponBase::m_destroyProjectilesOnMovement);
}

Ref<Collider> ProjectileWeaponBase::Collider() const { return m_projectilePrefab->GetComponent<SphereCollider>(); }

float ProjectileWeaponBase::Damage() const { return m_projectilePrefab->GetComponent<DamageComponent>()->Damage(); }

bool ProjectileWeaponBase::CanHit(ActorController& target) const {
    // A tree may ask before it attaches the weapon.
    const Ref<ActorController> actor = Actor() ? Actor() : GetComponentInParent<ActorController>();
    // A prefab with a vision of its own decides alone; the actor's sight counts only when there is
    // none.
    if (const auto reach = m_projectilePrefab->GetComponent<IProjectileVision>()) {
        return reach->CanSeeActor(*actor, target);
    }
    return actor->Vision()->CanSeeActor(target) && actor->Vision()->HasLineOfSight(target);
}

void ProjectileWeaponBase::Attach(ActorController& actor) {
    WeaponControllerBase::Attach(actor);
    // Has to follow the base call, which begins with Detach: when the same actor is attached
    // again, a handler added earlier would be removed at once.
    if (m_destroyProjectilesOnMovement) actor.Moved.Add(&m_projectiles, &LiveProjectiles::DestroyAll);
}

void ProjectileWeaponBase::Detach() {
    // Has to come before the base call, which clears the actor this handler is registered with.
    if (Actor()) Actor()->Moved.RemoveAll(&m_projectiles);
    WeaponControllerBase::Detach();
}

void WeaponController::Describe(TypeBuilder<WeaponController>& type) {
    type.Base<ProjectileWeaponBase>()
        .Field("m_projectileAnchors", &WeaponController::m_projectileAnchors)
        .Field("m_sideAnchors", &WeaponController::m_sideAnchors)
        .Field("m_diagonalAnchors", &WeaponController::m_diagonalAnchors);
}

void WeaponController::Awake() {
    ProjectileWeaponBase::Awake();
    // Only the front anchors are listened to, so a shot from an anchor listed solely as side or
    // diagonal gets no upgrade, flashes no muzzle and is not added to m_projectiles.
    for (const auto& anchor : m_projectileAnchors) {
        anchor->ProjectileCreated.Add(this, &WeaponController::OnProjectileCreated);
    }
}

// Each anchor shoots along its own direction, turned by the rotation that points the first one at the target. Without
// a target it aims one unit ahead of the actor.
void WeaponController::OnFire(ActorController* target) {
    const GameObject& muzzle = m_projectileAnchors.at(0)->Object();
    const Vec3 toTarget = target ? target->Bounds().Center() - muzzle.Position() : Actor()->Object().Forward();
    // The turn from the first muzzle's heading to the target, which the other anchors share. If
    // the target is 30 degrees to the right, an anchor that faces 90 degrees right shoots at 120.
    const Quat aim = LookRotation(toTarget) * glm::inverse(LookRotation(muzzle.Forward()));
    const float attackRate = Actor()->ActorDataModifier().AttackRate();

    // RateOfFire is in seconds, so an attack rate of 2 shortens a period of 1 s to 0.5 s. A rate
    // of zero or less leaves the period unscaled. The extra shots apply to every anchor that
    // fires, while extra lanes are set per group below.
    Volley volley{.projectile = m_projectilePrefab,
                  .shooter = AttachedActor(Actor()),
                  .target = AttachedActor(target),
                  .period = attackRate > 0 ? RateOfFire() / attackRate : RateOfFire(),
                  .extraShots = CountOf("MultiShot")};
    const auto fire = [&](const Anchors& anchors, int extraLanes) {
        volley.extraLanes = extraLanes;
        for (const auto& anchor : anchors) {
            // The point lies as far from this anchor as the target is from the first one.
            volley.aimPoint = anchor->Object().Position() + aim * anchor->Object().Forward() * Length(toTarget);
            anchor->Fire(volley);
        }
    };
    fire(m_projectileAnchors, CountOf("FrontShot"));
    if (CountOf("SideShot") > 0) fire(m_sideAnchors, 0);
    if (CountOf("DiagonalShot") > 0) fire(m_diagonalAnchors, 0);
}

void WeaponController::OnProjectileCreated(ProjectileController& projectile) {
    // Lanes go on over time, so a shot may appear after the weapon was detached. CountOf needs an
    // actor, so such a shot goes without upgrades.
    if (!Actor()) return;
    if (CountOf("Pierce") > 0) projectile.GivePierce();
    if (const int count = CountOf("Ricochet"); count > 0) projectile.GiveRicochet(count);
    if (const int count = CountOf("WallBounce"); count > 0) projectile.GiveWallBounce(count);
    FlashMuzzle();
    m_projectiles.Add(projectile);
}

int WeaponController::CountOf(std::string_view statistic) const {
    // The cast drops the fraction: 1.9 counts as 1, and 0.5 as nothing.
    return static_cast<int>(Actor()->ActorDataModifier().GetValue(statistic));
}

} // namespace vx::game
