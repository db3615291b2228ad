/*
 * Judges a target by its distance from the shooter alone; no cast is made and neither direction
 * nor obstacles matter.
 */
#include "game/actors/vision/ProjectileVision.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"

namespace vx::game {

void ParabolicProjectileVision::Describe(TypeBuilder<ParabolicProjectileVision>& type) {
    type.Field("m_minimumRange", &ParabolicProjectileVision::m_minimumRange)
        .Field("m_maximumRange", &ParabolicProjectileVision::m_maximumRange);
}

bool ParabolicProjectileVision::CanSeeActor(const ActorController& fromActor, const ActorController& toActor) const {
    const float distance = Distance(fromActor.Object().Position(), toActor.Object().Position());
    // The near limit is excluded and the far one included: with the defaults, 0.25 is refused and
    // 5 is accepted.
    return distance > m_minimumRange && distance <= m_maximumRange;
}

} // namespace vx::game
