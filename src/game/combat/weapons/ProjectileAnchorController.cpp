/*
 * Turns one attack into projectiles. Fire starts a routine for each lane, so the lanes run side by
 * side while the shots within a lane wait for one another. Each projectile is instantiated over
 * the network and then announced through ProjectileCreated, which lets the weapon add its
 * upgrades.
 */
#include "game/combat/weapons/ProjectileAnchorController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/replication/Network.h"
#include "game/combat/projectiles/ProjectileController.h"

namespace vx::game {
namespace {

constexpr float LANE_SPACING_IN_RADII = 2.5f;

} // namespace

void ProjectileAnchorController::Describe(TypeBuilder<ProjectileAnchorController>& type) {
    type.Field("m_level", &ProjectileAnchorController::m_level)
        .Field("m_MultishotLevel", &ProjectileAnchorController::m_MultishotLevel)
        .Field("m_normalizedMultishotSpread", &ProjectileAnchorController::m_normalizedMultishotSpread)
        .Field("m_arcAngle", &ProjectileAnchorController::m_arcAngle)
        .Field("m_startAngle", &ProjectileAnchorController::m_startAngle);
}

void ProjectileAnchorController::Fire(const Volley& volley) {
    const float spacing = LANE_SPACING_IN_RADII * volley.projectile->GetComponent<SphereCollider>()->Radius();
    const int lanes = m_level + volley.extraLanes;
    for (int lane = 0; lane < lanes; ++lane) {
        // Centres the lanes on the muzzle: with a spacing of 1, three lanes sit at -1, 0 and 1,
        // and two at -0.5 and 0.5.
        StartRoutine(FireLane(volley, Object().Right() * spacing * (lane + 0.5f - lanes / 2.0f)));
    }
}

// Takes the volley by value because the routine outlives the call to Fire, while the caller reuses
// its own volley for the next anchors.
Routine ProjectileAnchorController::FireLane(Volley volley, Vec3 offset) {
    const int shots = m_MultishotLevel + volley.extraShots + 1;
    const Quat ahead = LookRotation(volley.aimPoint - Object().Position());
    // Three shots over an arc of 60 degrees are 30 apart. A single shot has no gaps, and the test
    // avoids dividing by zero.
    const float step = shots > 1 ? m_arcAngle / (shots - 1) : 0;

    for (int shot = 0; shot < shots; ++shot) {
        // With a period of 1 s, a spread of 0.75 and three shots, the gap is 0.25 s and the last
        // shot leaves after 0.5 s.
        if (shot > 0) co_await Seconds(volley.period * m_normalizedMultishotSpread / shots);
        const ProjectileAttachProtocolToken token{.actorEntity = volley.shooter.Entity(),
                                                  .targetEntity = volley.target.Entity(),
                                                  .targetPosition = volley.aimPoint};
        const Quat rotation = AngleAxis(m_startAngle - m_arcAngle / 2 + step * shot, UP) * ahead;
        // The position is read anew for each shot, so later ones leave from where the muzzle is by
        // then, though their heading was fixed when the lane started.
        GameObject& created = Network::Instantiate(*volley.projectile, Object().Position() + offset, rotation, token);
        ProjectileCreated(*created.GetComponentInChildren<ProjectileController>());
    }
}

} // namespace vx::game
