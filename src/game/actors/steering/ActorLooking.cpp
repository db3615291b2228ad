/*
 * Turns the attached actor in one step to face the first target that GameService lists for it.
 */
#include "game/actors/steering/ActorLooking.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"

namespace vx::game {

void LookAtNearestEnemyController::Describe(TypeBuilder<LookAtNearestEnemyController>& type) {
    type.Field("m_lineOfSight", &LookAtNearestEnemyController::m_lineOfSight);
}

void LookAtNearestEnemyController::AttachActorLooking(ActorController& actor) { m_actor = actor; }

void LookAtNearestEnemyController::UpdateLooking() {
    if (!m_actor) return;
    const ActorList targets = m_gameService->TargetActors(*m_actor, m_lineOfSight);
    // Without a target the actor keeps its last direction.
    if (!targets.empty()) m_actor->Object().LookAt(targets.front()->Object().Position());
}

} // namespace vx::game
