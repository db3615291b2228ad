#pragma once

// The inner nodes of a behaviour tree, written once for both kinds. `Base` is the node class of the kind.

#include "game/behaviour/TreeNode.h"

namespace vx::game {

// A node over the nodes of its active child objects, as they were when it was last enabled.
template <class Base> class Branch : public Base {
public:
    int NodeCount() const { return Count(m_nodes); }
    Base& Node(int index = 0) const { return *m_nodes.at(index); }

protected:
    void OnEnable() override {
        Base::OnEnable();
        m_nodes.clear();
        for (const Ref<GameObject>& child : this->Object().Children()) {
            const Ref<Base> node = child->template GetComponent<Base>();
            if (!node) continue;
            if (child->IsActiveSelf()) m_nodes.push_back(node);
            this->Log(child->IsActiveSelf() ? "Adding " + child->Name()
                                            : "Ignoring " + child->Name() + " because it is not active");
        }
    }

private:
    std::vector<Ref<Base>> m_nodes;
};

// The base of the sequences and selectors of a kind, which go through all their children.
template <class Base> class Composite : public Branch<Base> {};

// Runs its children in turn for as long as they end in GO_ON, and resumes a running child without asking the earlier
// ones again. Entering it takes an evaluation of its own.
template <class Base, BehaviourReturnStatus GO_ON, BehaviourReturnStatus WHEN_EMPTY>
class Chain : public Composite<Base> {
    using enum BehaviourReturnStatus;

    BehaviourReturnStatus OnEnterBehaviour() override {
        m_index = 0;
        return this->NodeCount() == 0 ? this->Report(WHEN_EMPTY, "No child nodes") : this->Report(Running, "Initial");
    }

    BehaviourReturnStatus OnEvaluate() override {
        for (; m_index < this->NodeCount(); ++m_index) {
            Base& child = this->Node(m_index);
            const BehaviourReturnStatus status = child.Evaluate();
            if (status != GO_ON) return this->ReportChild(status, child, status);
        }
        return this->Report(GO_ON, "All child nodes {}", GO_ON == Success ? "succeeded" : "failed");
    }

    int m_index = 0;
};

template <class Base, BehaviourReturnStatus WHEN_EMPTY>
using Sequence = Chain<Base, BehaviourReturnStatus::Success, WHEN_EMPTY>;
template <class Base> using Selector = Chain<Base, BehaviourReturnStatus::Failure, BehaviourReturnStatus::Failure>;

// Turns the status of its first child into its own, from the evaluation that enters it. Without a child it fails.
// Further children are read but never evaluated.
template <class Base> class Decorator : public Branch<Base> {
    virtual BehaviourReturnStatus OnEvaluateDecorator(BehaviourReturnStatus status) = 0;

    BehaviourReturnStatus OnEvaluate() override {
        return this->NodeCount() == 0 ? BehaviourReturnStatus::Failure : OnEvaluateDecorator(this->Node().Evaluate());
    }
};

template <class Base> class Inverter : public Decorator<Base> {
    using enum BehaviourReturnStatus;

    BehaviourReturnStatus OnEvaluateDecorator(BehaviourReturnStatus status) override {
        return this->ReportChild(status == Running   ? Running
                                 : status == Success ? Failure
                                                     : Success,
                                 this->Node(), status);
    }
};

// Enters its child again after each success, and succeeds when the child fails.
template <class Base> class Repeater : public Decorator<Base> {
    using enum BehaviourReturnStatus;

    BehaviourReturnStatus OnEvaluateDecorator(BehaviourReturnStatus status) override {
        const std::string& name = this->Node().Name();
        if (status == Success) return this->Report(Running, "Repeating {} because it succeeeded", name);
        if (status == Failure) return this->Report(Success, "Not repeating {} because it failed", name);
        return this->Report(Running, "{}is Running", name);
    }
};

} // namespace vx::game
