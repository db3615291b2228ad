/*
 * Moves or turns an actor a little further at each thought. Entry mostly fixes a goal and goes
 * straight on to OnEvaluate, which compares the distance left with a threshold, renews the
 * destination and reports Running until the actor has arrived. Progress is held in members between
 * thoughts, so entry has to set them before it evaluates. The leaves that walk to a goal call
 * StopMovement on arrival, because they count as there while still a threshold away from the
 * destination they set.
 */
#include "game/behaviour/ai/MovementLeaves.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"
#include "game/behaviour/ai/Waypoints.h"
#include "game/core/blocks/VectorFormat.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {
namespace {

constexpr float ZONE_CENTRE_SEARCH_DISTANCE = 25;

Ref<GameObject> FindActiveObject(std::string_view name) {
    Ref<GameObject> found;
    for (const Ref<GameObject>& root : World::Current().Roots()) {
        root->Visit(Search::Active, [&](GameObject& object) {
            // The visit goes on after a match, so the test of found is what keeps the first object
            // when several share the name.
            if (!found && object.IsActive() && object.Name() == name) found = object;
        });
    }
    return found;
}

} // namespace

void FollowPathAiBehaviourTreeNode::Describe(TypeBuilder<FollowPathAiBehaviourTreeNode>& type) {
    type.Field("m_nextWaypointSelection", &FollowPathAiBehaviourTreeNode::m_nextWaypointSelection)
        .Field("m_minimumDistanceThreshold", &FollowPathAiBehaviourTreeNode::m_minimumDistanceThreshold);
}

BehaviourReturnStatus FollowPathAiBehaviourTreeNode::OnEnterBehaviour() {
    const Ref<IAiPath>* path = Blackboard().Resolve<Ref<IAiPath>>(AiBehaviourTreeController::PATH_KEY);
    // Fetched on each entry, since the blackboard may have been emptied and filled again since the
    // last one.
    m_path = path ? *path : nullptr;
    // The waypoint index is left alone here, which is what lets a patrol resume; a ping-pong
    // patrol does start forwards again.
    m_back = m_break = false;
    // Damage can come between two thoughts, so it is latched until OnEvaluate looks. Only a loss
    // counts: going from 100 to 80 sets the flag, healing from 80 to 100 does not.
    Actor().HitPointsChanged.Add(this, [this](float current, float previous, float) { m_break |= current < previous; });
    return OnEvaluate();
}

BehaviourReturnStatus FollowPathAiBehaviourTreeNode::OnEvaluate() {
    // The length test also protects the modulo below from a division by zero.
    if (!m_path || m_path->Length() == 0) return Report(Failure, "No path or path has no waypoints");
    // Tested before the enemy check, so being hurt wins when both happen before the same thought.
    if (m_break) return Failure;
    if (VisibleEnemy()) return Success;

    // The index outlives the path it was made for. Index 5 on a new path of 3 waypoints becomes 2.
    m_currentWaypointIndex %= m_path->Length();
    IAiWaypoint& waypoint = m_path->GetWaypoint(m_currentWaypointIndex);
    // Zero or less means arrived: at distance 0.4 with a threshold of 0.5 this is -0.1.
    const float remaining = DistanceTo(waypoint.Transform().Position()) - m_minimumDistanceThreshold;
    if (remaining > 0) {
        MoveTo(waypoint.Transform().Position());
    } else {
        Actor().StopMovement();
        // Asked again at each thought while it is Running. On Failure the index stays, so the next
        // entry tries the same waypoint again.
        const Status verdict = waypoint.EvaluateWaypoint(Actor());
        if (verdict == Running) return Report(Running, "Waypoint running");
        if (verdict == Failure) return Report(Failure, "Waypoint failure");
        // The walk to the new waypoint starts with the next thought; the distance reported below
        // still belongs to the one just reached.
        m_currentWaypointIndex = NextWaypointIndex();
    }
    return Report(Running, "Remaining distance to next waypoint {}", remaining);
}

int FollowPathAiBehaviourTreeNode::NextWaypointIndex() {
    const int length = m_path->Length();
    if (m_nextWaypointSelection == NextWaypointSelection::Random) return Random::Range(0, length);
    // A single waypoint has to be handled here even for PingPong: the step below would turn round
    // at index 0 and return -1.
    if (m_nextWaypointSelection == NextWaypointSelection::Looping || length == 1)
        return (m_currentWaypointIndex + 1) % length;

    // The direction flips at an end before the step is taken, so the index stays in range and no
    // end is visited twice in a row. Three waypoints give 0, 1, 2, 1, 0, 1.
    if (m_currentWaypointIndex == (m_back ? 0 : length - 1)) m_back = !m_back;
    return m_currentWaypointIndex + (m_back ? -1 : 1);
}

void FollowPathAiBehaviourTreeNode::OnLeaveBehaviour() { Actor().HitPointsChanged.RemoveAll(this); }

// Unlike a new entry, a reset sends the patrol back to the first waypoint. It also drops the hit
// point subscription, which would otherwise outlast an interrupted patrol.
void FollowPathAiBehaviourTreeNode::OnReset() {
    m_currentWaypointIndex = 0;
    OnLeaveBehaviour();
}

void WanderAiBehaviourTreeNode::Describe(TypeBuilder<WanderAiBehaviourTreeNode>& type) {
    type.Field("m_minimumDistanceTreshold", &WanderAiBehaviourTreeNode::m_minimumDistanceTreshold)
        .Field("m_minimumRadius", &WanderAiBehaviourTreeNode::m_minimumRadius)
        .Field("m_maximumRadius", &WanderAiBehaviourTreeNode::m_maximumRadius)
        .Field("m_minimumDelay", &WanderAiBehaviourTreeNode::m_minimumDelay)
        .Field("m_maximumDelay", &WanderAiBehaviourTreeNode::m_maximumDelay)
        .Field("m_heedlessSeconds", &WanderAiBehaviourTreeNode::m_heedlessSeconds);
}

BehaviourReturnStatus WanderAiBehaviourTreeNode::OnEnterBehaviour() {
    m_target = Actor().Movement()->GetRandomMovablePositionInRoom(Actor().Object().Position(), m_minimumRadius,
                                                                  m_maximumRadius);
    m_heedlessEnd = Time::Now() + m_heedlessSeconds;
    // An unset m_delayEnd means that the actor is still walking; once set, it marks the idling
    // phase.
    m_delayEnd.reset();
    return OnEvaluate();
}

BehaviourReturnStatus WanderAiBehaviourTreeNode::OnEvaluate() {
    // Stands before the delay and distance checks, so that an enemy ends the idling as well as the
    // walk.
    if (const Ref<ActorController> enemy = VisibleEnemy(); enemy && Time::Now() >= m_heedlessEnd) {
        Actor().StopMovement();
        return Report(Success, "Stopped because of line of sight to {}", enemy->Object().Name());
    }
    if (m_delayEnd) {
        // Subtracted as doubles and only then narrowed, so a long running clock does not cost the
        // short remainder its precision. Exactly zero seconds left already counts as Success.
        const auto left = static_cast<float>(*m_delayEnd - Time::Now());
        return Report(left > 0 ? Running : Success, "Delaying for {} more seconds", left);
    }

    const float distance = DistanceTo(m_target);
    if (distance < m_minimumDistanceTreshold) {
        Actor().StopMovement();
        // Drawn once on arrival. Later thoughts take the branch above and no longer look at the
        // distance, so a push away from the spot does not restart the walk.
        m_delayEnd = Time::Now() + Random::Range(m_minimumDelay, m_maximumDelay);
        return Report(Running, "Distance to {} is {}.  Stopped because of optimal distance", m_target, distance);
    }
    MoveTo(m_target);
    return Report(Running, "Moving to destination {}. Distance remaining {}", m_target, distance);
}

void MoveToTransformAiBehaviourTreeNode::Describe(TypeBuilder<MoveToTransformAiBehaviourTreeNode>& type) {
    type.Field("m_transformName", &MoveToTransformAiBehaviourTreeNode::m_transformName)
        .Field("m_maximumDistance", &MoveToTransformAiBehaviourTreeNode::m_maximumDistance);
}

BehaviourReturnStatus MoveToTransformAiBehaviourTreeNode::OnEnterBehaviour() {
    // When the search finds nothing, the object of an earlier entry remains the goal. An object
    // that has since been deactivated can thus still be walked to, until OnReset forgets it.
    if (const Ref<GameObject> found = FindActiveObject(m_transformName)) m_transform = found;
    return OnEvaluate();
}

BehaviourReturnStatus MoveToTransformAiBehaviourTreeNode::OnEvaluate() {
    if (!m_transform) return Report(Failure, "No Target");
    // The position is read at each thought, so an object that moves is followed.
    const float distance = DistanceTo(m_transform->Position());
    if (distance <= m_maximumDistance) {
        Actor().StopMovement();
        return Report(Success, "Distance to {} is {}.  Stopped because of maximum distance {}", m_transformName,
                      distance, m_maximumDistance);
    }
    MoveTo(m_transform->Position());
    return Report(Running, "Distance to {} is {}", m_transformName, distance);
}

void MoveToZoneCentreAiBehaviourTreeNode::Describe(TypeBuilder<MoveToZoneCentreAiBehaviourTreeNode>& type) {
    type.Field("m_minimumDistanceThreshold", &MoveToZoneCentreAiBehaviourTreeNode::m_minimumDistanceThreshold);
}

BehaviourReturnStatus MoveToZoneCentreAiBehaviourTreeNode::OnEvaluate() {
    // The goal is sought on the actor's own mesh: a boss could never reach a spot that only smaller enemies fit into.
    const NavigationService& navigation = GetService<NavigationService>();
    const Ref<NavAgent> agent = Actor().GetComponent<NavAgent>();
    // An actor without a NavAgent is treated as the ordinary enemy type, so that the filter below
    // has a type to work with.
    const int agentType = agent ? agent->AgentTypeId() : navigation.GetAgentTypeId(NavigationService::ENEMY_AGENT_TYPE);
    const Vec3 centre = GetService<ZoneService>().CurrentZone()->BoundingVolume().Collider().WorldBounds().Center();
    // The middle of the bounds need not be walkable, so the nearest walkable spot is sought around
    // it. With no entry step, this is worked out anew at each thought and follows a change of
    // zone.
    const Vec3 goal =
        navigation.GetNearestPosition(centre, ZONE_CENTRE_SEARCH_DISTANCE, navigation.WalkableFilter(agentType));

    const float distance = DistanceTo(goal);
    if (distance < m_minimumDistanceThreshold) {
        Actor().StopMovement();
        return Report(Success, "Distance to centre of zone @ {} is {}.  Stopped because of optimal distance", goal,
                      distance);
    }
    MoveTo(goal);
    return Report(Running, "Distance to centre of zone @ {} is {}", goal, distance);
}

void SearchForLastAttackerAiBehaviourTreeNode::Describe(TypeBuilder<SearchForLastAttackerAiBehaviourTreeNode>& type) {
    type.Field("m_minimumDistanceThreshold", &SearchForLastAttackerAiBehaviourTreeNode::m_minimumDistanceThreshold);
}

BehaviourReturnStatus SearchForLastAttackerAiBehaviourTreeNode::OnEvaluate() {
    ActorController& actor = Actor();
    // Each attack is searched once. After a search for an attack at time 12 the leaf fails until
    // LastAttackTime is later than 12.
    if (!actor.LastAttacker() || actor.LastAttackTime() <= m_searchedAttackTime) return Failure;
    // The attacker's position is read afresh at each thought, so a newer attack redirects a search
    // under way.
    if (!VisibleEnemy() && DistanceTo(actor.LastAttackerPosition()) > m_minimumDistanceThreshold) {
        MoveTo(actor.LastAttackerPosition());
        return Running;
    }
    actor.StopMovement();
    // Noted only when the search ends, so one that is broken off is taken up again at the next
    // entry.
    m_searchedAttackTime = actor.LastAttackTime();
    return Success;
}

void RotateTowardsAiBehaviourTreeNode::Describe(TypeBuilder<RotateTowardsAiBehaviourTreeNode>& type) {
    type.Field("m_minimumDuration", &RotateTowardsAiBehaviourTreeNode::m_minimumDuration)
        .Field("m_maximumDuration", &RotateTowardsAiBehaviourTreeNode::m_maximumDuration);
}

BehaviourReturnStatus RotateTowardsAiBehaviourTreeNode::OnEnterBehaviour() {
    const Ref<ActorController> target = FirstTarget();
    if (!target) return Report(Failure, "No Target");
    m_start = Actor().Object().Rotation();
    // Start and goal are both fixed here; if the target walks on, the turn does not follow it.
    m_goal = RotationTowards(*target);
    m_duration = Random::Range(m_minimumDuration, m_maximumDuration);
    m_elapsed = 0;
    return OnEvaluate();
}

BehaviourReturnStatus RotateTowardsAiBehaviourTreeNode::OnEvaluate() {
    m_elapsed += Time::Delta();
    // Decided before the division, so a duration of zero finishes at once without dividing by it.
    // With a duration of 2 and 0.5 elapsed the turn is a quarter done, and the last step sets the
    // exact goal.
    const bool finished = m_elapsed >= m_duration;
    Actor().Object().SetRotation(finished ? m_goal : Lerp(m_start, m_goal, m_elapsed / m_duration));
    return finished ? Report(Success, "Rotating towards target finished") : Report(Running, "Rotating towards target");
}

BehaviourReturnStatus MoveToDoorAiBehaviourTreeNode::OnEnterBehaviour() {
    // Done once on entry; after that OnEvaluate reports Running without touching the actor.
    Actor().SetEnablePhysics(false);
    return Running;
}

} // namespace vx::game
