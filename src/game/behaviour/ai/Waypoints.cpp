/*
 * Keeps an actor at a patrol point until the point lets it go. EvaluateWaypoint drives the hooks:
 * it enters an actor not yet recorded, evaluates it in the same call, and leaves it on any status
 * but Running, so that a later visit starts afresh.
 */
#include "game/behaviour/ai/Waypoints.h"

#include "engine/base/Describe.h"

namespace vx::game {

void DelayWaypointController::Describe(TypeBuilder<DelayWaypointController>& type) {
    type.Field("m_delay", &DelayWaypointController::m_delay);
}

BehaviourReturnStatus WaypointController::EvaluateWaypoint(ActorController& actor) {
    if (!m_actors.contains(&actor)) OnEnterWaypoint(actor);
    const BehaviourReturnStatus status = OnEvaluateWaypoint(actor);
    if (status != BehaviourReturnStatus::Running) OnLeaveWaypoint(actor);
    return status;
}

void DelayWaypointController::OnEnterWaypoint(ActorController& actor) {
    WaypointController::OnEnterWaypoint(actor);
    // With a delay of 3, an actor entering at time 10 stays while the clock reads below 13.
    m_leaveTimes[&actor] = Time::Now() + m_delay;
}

BehaviourReturnStatus DelayWaypointController::OnEvaluateWaypoint(ActorController& actor) {
    const auto stay = m_leaveTimes.find(&actor);
    if (stay == m_leaveTimes.end()) return BehaviourReturnStatus::Failure;
    return Time::Now() < stay->second ? BehaviourReturnStatus::Running : BehaviourReturnStatus::Success;
}

void DelayWaypointController::OnLeaveWaypoint(ActorController& actor) {
    WaypointController::OnLeaveWaypoint(actor);
    m_leaveTimes.erase(&actor);
}

void DelayWaypointController::OnEnable() {
    WaypointController::OnEnable();
    m_leaveTimes.clear();
}

} // namespace vx::game
