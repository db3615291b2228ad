/*
 * Takes a mine through its stages, from arming to armed to lit, and then ends its projectile with
 * an impact. Each step checks the stage before it, so late or repeated events change nothing until
 * enabling starts the cycle again.
 */
#include "game/combat/specials/MineController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/actors/animation/AnimationRelays.h"
#include "game/combat/projectiles/ProjectileController.h"

namespace vx::game {

void MineController::Describe(TypeBuilder<MineController>& type) {
    type.Field("_projectileController", &MineController::m_projectileController)
        .Field("_animationTrigger", &MineController::m_animationTrigger)
        .Field("_explosionTime", &MineController::m_explosionTime);
}

void MineController::Awake() { m_animationTrigger->OnAnimationEndEvent.Add(this, &MineController::Arm); }

void MineController::Arm() {
    if (m_stage == Stage::Arming) m_stage = Stage::Armed;
}

void MineController::OnTriggerStay(Collider& other) {
    if (m_stage != Stage::Armed) return;
    if (other.Object().Layer() != Layers::Index("Enemy") || !other.GetComponent<NetworkEntity>()) return;
    // Set before the fuse starts, so that further contacts during the wait cannot light a second
    // one.
    m_stage = Stage::Lit;
    StartRoutine(BurnFuse());
}

Routine MineController::BurnFuse() {
    co_await RealSeconds(m_explosionTime);
    m_projectileController->KillProjectile(ProjectileDestroyReason::Impact);
}

} // namespace vx::game
