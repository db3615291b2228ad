#pragma once

// The script leaves that direct actors, and the one that ends the match.

#include "game/behaviour/BehaviourTreeController.h"

namespace vx {
class Animator;
}

namespace vx::game {

class ActorController;
class GameObjectSpawnerController;

class EndMatchBehaviourTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<EndMatchBehaviourTreeNode>& type);

private:
    void Act() override;

    int m_winningTeam = 0;
};

class AttachAllActorInputBehaviourTreeNode final : public ActionBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<AttachAllActorInputBehaviourTreeNode>& type);

private:
    void Act() override;

    bool m_detach = false;
};

// A leaf about the actor that a spawner made last. Only the host spawns, so a client has no such actor; there the leaf
// does nothing and succeeds, and the script goes on to undo whatever it has done.
class ActorBehaviourTreeNode : public BehaviourTreeNode {
public:
    static void Describe(TypeBuilder<ActorBehaviourTreeNode>& type);

    Ref<ActorController> Actor() const;

private:
    Status OnEnterBehaviour() final;
    virtual Status Direct(ActorController& actor) = 0;

    Ref<GameObjectSpawnerController> m_gameObjectSpawnerController;
};

class ActorInputBehaviorTreeNode final : public ActorBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<ActorInputBehaviorTreeNode>& type);

private:
    Status Direct(ActorController& actor) override;

    bool m_detach = false;
};

class SetAnimatorBoolBehaviourTreeNode final : public ActorBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<SetAnimatorBoolBehaviourTreeNode>& type);

private:
    Status Direct(ActorController& actor) override;

    std::string m_parameterId;
    bool m_value = false;
};

// Sets a trigger, and runs until the animator leaves the named state or the actor dies.
class PlayAnimationBehaviourTreeNode final : public ActorBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<PlayAnimationBehaviourTreeNode>& type);

private:
    Status Direct(ActorController& actor) override;
    Status OnEvaluate() override;
    void OnLeaveBehaviour() override;
    void OnReset() override { OnLeaveBehaviour(); }

    std::string m_animatorStateName, m_triggerId;
    Ref<Animator> m_animator;
    bool m_finished = false;
};

// A leaf about the actor under a key of the script's blackboard.
class KeyedActorLeaf : public BehaviourTreeNode {
public:
    static void Describe(TypeBuilder<KeyedActorLeaf>& type);

protected:
    Ref<ActorController> KeyedActor() const;

    std::string m_contextKey;
};

// Files this peer's actor under the key, and fails if there is none.
class SetMatchPlayerActorBehaviourTreeNode final : public KeyedActorLeaf {
    Status OnEnterBehaviour() override;
};

class SetActorDestinationBehaviourTreeNode final : public KeyedActorLeaf {
public:
    static void Describe(TypeBuilder<SetActorDestinationBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    Ref<GameObject> m_target;
};

class PlayActorAnimationBehaviourTreeNode final : public KeyedActorLeaf {
public:
    static void Describe(TypeBuilder<PlayActorAnimationBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    std::string m_triggerId;
};

} // namespace vx::game
