#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

class AiBehaviourTreeController;

// Drives an enemy by a stack of behaviour trees, of which only the top one runs. A tree listens to its actor's Think
// by itself; this input only decides which tree is attached.
class AiBehaviourTreeActorInputController : public Component, public IActorInput {
public:
    static void Describe(TypeBuilder<AiBehaviourTreeActorInputController>& type);

    void AttachActorInput(ActorController& actor) override;
    void DetachActorInput() override;
    void OnThink(ActorController&) override {}
    bool IsMoving() const override { return m_isMoving; }
    bool IsInterruptable() const override { return false; }

    // The tree that it starts with.
    const Ref<AiBehaviourTreeController>& BehaviourTree() const { return m_aiBehaviourTree; }
    const Ref<ActorController>& Actor() const { return m_actor; }
    const std::vector<Ref<AiBehaviourTreeController>>& TreeStack() const { return m_treeStack; }
    void PushTree(AiBehaviourTreeController& tree);
    void PopTree();

    void StartMovement() { m_isMoving = true; }
    void StopMovement() { m_isMoving = false; }

private:
    void ResumeTopTree();
    void SuspendTopTree();

    Ref<AiBehaviourTreeController> m_aiBehaviourTree;
    Ref<ActorController> m_actor;
    std::vector<Ref<AiBehaviourTreeController>> m_treeStack;
    bool m_isMoving = false;
};

} // namespace vx::game
