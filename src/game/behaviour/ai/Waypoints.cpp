#include "game/behaviour/ai/Waypoints.h"

#include "engine/base/Describe.h"

namespace vx::game {

void DelayWaypointController::Describe(TypeBuilder<DelayWaypointController>& type) {
    type.Field("m_delay", &DelayWaypointController::m_delay);
}

BehaviourReturnStatus DelayWaypointController::EvaluateWaypoint(ActorController& actor) {
    const auto stay = m_leaveTimes.try_emplace(&actor, Time::Now() + m_delay).first;
    if (Time::Now() < stay->second) return BehaviourReturnStatus::Running;
    m_leaveTimes.erase(stay);
    return BehaviourReturnStatus::Success;
}

} // namespace vx::game
