#pragma once

#include "game/actors/teams/TeamModel.h"
#include "game/behaviour/Branches.h"

namespace vx::game {

class AiBehaviourTreeController;
class DependencyInjectionContext;
class IWeapon;
class WeaponControllerBase;

// A node of an enemy's behaviour. It runs only on the peer that owns the actor, once each time the actor thinks.
class AiBehaviourTreeNode : public TreeNode {
public:
    // Makes the node idle, and from now on part of that tree and that actor.
    void Reset(AiBehaviourTreeController& tree, ActorController& actor);

protected:
    AiBehaviourTreeController& Tree() const { return *m_tree; }
    ActorController& Actor() const { return *m_actor; }
    DependencyInjectionContext& Blackboard() const;

    // Null when the blackboard has no target list.
    ActorList* Targets() const;
    // The head of that list, while it lives.
    Ref<ActorController> FirstTarget() const;
    Ref<IWeapon> BlackboardWeapon() const;
    // The first weapon that the actor carries stands in for one left unset, so that a tree can serve many enemies.
    WeaponControllerBase& WeaponOr(const Ref<WeaponControllerBase>& configured) const;
    // The nearest enemy within the actor's vision, walls apart.
    Ref<ActorController> VisibleEnemy() const;

    float DistanceTo(Vec3 position) const;
    void MoveTo(Vec3 destination) const;
    // Upright, whatever the height of the target.
    Quat RotationTowards(const ActorController& target) const;

private:
    std::string_view LogChannel() const override { return "AiBehaviourTreeNode"; }
    std::string LogName() const override;

    Ref<AiBehaviourTreeController> m_tree;
    Ref<ActorController> m_actor;
};

using CompositeAiBehaviourTreeNode = Composite<AiBehaviourTreeNode>;
using DecoratorAiBehaviourTreeNode = Decorator<AiBehaviourTreeNode>;

class SequenceAiBehaviourTreeNode final : public Sequence<AiBehaviourTreeNode, BehaviourReturnStatus::Failure> {};
class SelectorAiBehaviourTreeNode final : public Selector<AiBehaviourTreeNode> {};
class InverterAiBehaviourTreeNode final : public Inverter<AiBehaviourTreeNode> {};
class RepeaterAiBehaviourTreeNode final : public Repeater<AiBehaviourTreeNode> {};
class RepeatUntilFailAiBehaviourTreeNode final : public Repeater<AiBehaviourTreeNode> {};

// Succeeds however its child ends.
class SucceederAiBehaviourTreeNode final : public DecoratorAiBehaviourTreeNode {
    Status OnEvaluateDecorator(Status status) override;
};

} // namespace vx::game
