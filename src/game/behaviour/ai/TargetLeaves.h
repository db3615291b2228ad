#pragma once

// The leaves that fill, narrow and order the blackboard's list of targets.

#include "game/behaviour/ai/AiBehaviourTreeNode.h"

namespace vx::game {

// Lists the enemies that the actor sees, nearest first, and drops each from the list as it dies.
class FindAllTargetsAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<FindAllTargetsAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;
    void OnReset() override { Watch({}); }
    void OnRegistered(const ActorList& targets);
    void OnUnregistered(const ActorList& targets);
    void Watch(const ActorList& targets);
    void OnTargetKilled(ActorController& target);

    bool m_lineOfSight = true;
    ActorList m_watched;
};

// Narrows the list to the first target that passes a test, or empties it and fails.
class TargetFilterAiBehaviourTreeNode : public AiBehaviourTreeNode {
protected:
    Status OnEnterBehaviour() override;
    virtual bool Filter(ActorController& target) const = 0;
};

// Keeps only the first target, and succeeds even without one.
class CanSeeAiBehaviourTreeNode final : public TargetFilterAiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
    bool Filter(ActorController&) const override { return true; }
};

class CanHitAiBehaviourTreeNode final : public TargetFilterAiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<CanHitAiBehaviourTreeNode>& type);

private:
    bool Filter(ActorController& target) const override;

    Ref<WeaponControllerBase> m_weapon;
};

class CanPathAiBehaviourTreeNode final : public TargetFilterAiBehaviourTreeNode {
    bool Filter(ActorController& target) const override;
};

class SortActorsByDistanceBehaviourNode final : public AiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
};

class ClearTargetsAiBehaviourTreeNode final : public AiBehaviourTreeNode {
    Status OnEnterBehaviour() override;
};

} // namespace vx::game
