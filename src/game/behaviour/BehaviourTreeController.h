#pragma once

#include "engine/scene/EventList.h"
#include "game/behaviour/Branches.h"
#include "game/core/services/DependencyInjectionContext.h"

namespace vx::game {

class BehaviourTreeController;

// A node of a room script. It acts on the screens, cameras and sound of the peer that runs the script.
class BehaviourTreeNode : public TreeNode {
public:
    BehaviourTreeController& BehaviourTree() const;

private:
    std::string_view LogChannel() const override { return "BehaviourTreeNode"; }
};

// A leaf that does one thing and succeeds at once.
class ActionBehaviourTreeNode : public BehaviourTreeNode {
    virtual void Act() = 0;
    Status OnEnterBehaviour() final {
        Act();
        return Success;
    }
};

using CompositeBehaviourTreeNode = Composite<BehaviourTreeNode>;
using DecoratorBehaviourTreeNode = Decorator<BehaviourTreeNode>;

class SequenceBehaviourTreeNode final : public Sequence<BehaviourTreeNode, BehaviourReturnStatus::Success> {};
class SelectorBehaviourTreeNode final : public Selector<BehaviourTreeNode> {};
class InverterBehaviourTreeNode final : public Inverter<BehaviourTreeNode> {};
class RepeaterBehaviourTreeNode final : public Repeater<BehaviourTreeNode> {};

// The root of a room script. Once started, it evaluates its one child at once and then in every frame, until that ends.
class BehaviourTreeController : public DecoratorBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<BehaviourTreeController>& type);

    // Ignored during a run, as a zone can complete twice.
    void StartBehaviourTree();
    void StopBehaviourTree();
    bool IsRunning() const { return m_context.has_value(); }
    // The blackboard of the current run; throws when there is none.
    DependencyInjectionContext& Context() { return m_context.value(); }

    Multicast<DependencyInjectionContext&> ContextCreated, ContextDestroyed;
    Multicast<BehaviourTreeController&> Succeeded, Failed;

private:
    void OnDisable() override;
    Status OnEvaluateDecorator(Status status) override;
    Routine Run();

    EventList<> m_success, m_failed;
    std::optional<DependencyInjectionContext> m_context;
    RoutineHandle m_run;
};

class RoomBehaviourTreeController final : public BehaviourTreeController {};

} // namespace vx::game
