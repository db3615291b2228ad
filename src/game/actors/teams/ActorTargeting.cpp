/*
 * Describes only the actor reference; the target, the sorters and the filters are not described
 * fields.
 */
#include "game/actors/teams/ActorTargeting.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void ActorTargettingController::Describe(TypeBuilder<ActorTargettingController>& type) {
    type.Field("m_actor", &ActorTargettingController::m_actor);
}

} // namespace vx::game
