#pragma once

// The leaves that move and turn an enemy without fighting.

#include "game/behaviour/ai/AiBehaviourTreeNode.h"

namespace vx::game {

class IAiPath;

// Patrols the blackboard's path. It succeeds on seeing an enemy and fails on being hurt, and afterwards takes up the
// patrol where it left off.
class FollowPathAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    enum class NextWaypointSelection { Looping, PingPong, Random };

    static void Describe(TypeBuilder<FollowPathAiBehaviourTreeNode>& type);

    int CurrentWaypointIndex() const { return m_currentWaypointIndex; }

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;
    void OnLeaveBehaviour() override;
    void OnReset() override;
    int NextWaypointIndex();

    NextWaypointSelection m_nextWaypointSelection = NextWaypointSelection::Looping;
    float m_minimumDistanceThreshold = 0.5f;
    Ref<IAiPath> m_path;
    int m_currentWaypointIndex = 0;
    bool m_back = false;
    bool m_break = false;
};

// Walks to a random spot nearby and idles there for a moment. Seeing an enemy ends it, though not during
// the first m_heedlessSeconds: that lets a fighter change its place in plain view.
class WanderAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<WanderAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;

    float m_minimumDistanceTreshold = 0.5f;
    float m_minimumRadius = 2, m_maximumRadius = 5;
    float m_minimumDelay = 1, m_maximumDelay = 3;
    float m_heedlessSeconds = 0;
    Vec3 m_target;
    double m_heedlessEnd = 0;
    std::optional<double> m_delayEnd;
};

// Walks up to the scene object of a given name.
class MoveToTransformAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<MoveToTransformAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;
    void OnReset() override { m_transform = nullptr; }

    std::string m_transformName;
    float m_maximumDistance = 0.5f;
    Ref<GameObject> m_transform;
};

class MoveToZoneCentreAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<MoveToZoneCentreAiBehaviourTreeNode>& type);

private:
    Status OnEvaluate() override;

    float m_minimumDistanceThreshold = 0.25f;
};

// Goes to where the last attack came from, once for each attack, until it is there or sees an enemy.
class SearchForLastAttackerAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<SearchForLastAttackerAiBehaviourTreeNode>& type);

private:
    Status OnEvaluate() override;

    float m_minimumDistanceThreshold = 0.25f;
    double m_searchedAttackTime = 0;
};

// Turns, over a random time, to where the first target stands at the start.
class RotateTowardsAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<RotateTowardsAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override;

    float m_minimumDuration = 1, m_maximumDuration = 1;
    Quat m_start, m_goal;
    float m_elapsed = 0, m_duration = 0;
};

// Holds the actor still for good.
class MoveToDoorAiBehaviourTreeNode final : public AiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
    Status OnEvaluate() override { return Running; }
};

template <BehaviourReturnStatus STATUS> class FixedResult : public AiBehaviourTreeNode {
    Status OnEvaluate() override { return STATUS; }
};

class MoveToHealShieldAiBehaviourTreeNode final : public FixedResult<BehaviourReturnStatus::Running> {};
class CanHealAiBehaviourTreeNode final : public FixedResult<BehaviourReturnStatus::Success> {};
class DoorIsOpenAiBehaviourTreeNode final : public FixedResult<BehaviourReturnStatus::Success> {};
class SupplyDropHasLandedAIBehaviourTreeNode final : public FixedResult<BehaviourReturnStatus::Success> {};

} // namespace vx::game
