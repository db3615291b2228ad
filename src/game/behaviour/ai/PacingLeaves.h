#pragma once

// The leaves that wait, animate and show effects.

#include "game/behaviour/ai/AiBehaviourTreeNode.h"

namespace vx {
struct AnimatorStateInfo;
}

namespace vx::game {

// Counts only the frames in which the actor thinks, so a stun does not shorten it.
class WaitAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<WaitAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override { return StartCountdown(m_timeLeft, m_time); }
    Status OnEvaluate() override { return CountDown(m_timeLeft); }

    float m_time = 0;
    float m_timeLeft = 0;
};

// A leaf that runs until the actor's animator has entered or left a state.
class AnimationWaitingLeaf : public AiBehaviourTreeNode {
protected:
    // Without a hash any state will do.
    void WaitFor(Multicast<const AnimatorStateInfo&>& relay, std::optional<int> fullPathHash);

private:
    Status OnEvaluate() override { return m_happened ? Success : Running; }
    void OnLeaveBehaviour() override;
    void OnReset() override { OnLeaveBehaviour(); }

    bool m_happened = false;
};

class NamedStateWaitingLeaf : public AnimationWaitingLeaf {
public:
    static void Describe(TypeBuilder<NamedStateWaitingLeaf>& type);

protected:
    std::string StatePath() const { return m_baseLayerId + "." + m_animationStateId; }

private:
    std::string m_baseLayerId = "Base Layer";
    std::string m_animationStateId;
};

class WaitUntilEnterAnimationStateAiBehaviourTreeNode final : public NamedStateWaitingLeaf {
    Status OnEnterBehaviour() override;
};

// Waits for the next exit, even if the animator is not in that state now.
class WaitUntilExitAnimationStateAiBehaviourTreeNode final : public NamedStateWaitingLeaf {
    Status OnEnterBehaviour() override;
};

// Sets a parameter of the actor's animator, and may wait until that leaves the state it is in.
class PlayAnimationAiBehaviourTreeNode final : public AnimationWaitingLeaf {
public:
    static void Describe(TypeBuilder<PlayAnimationAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    std::string m_triggerId;
    bool m_waitUntilExit = false;
    bool m_isBool = false;
    bool m_boolValue = false;
};

class ActorFloatingTextAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<ActorFloatingTextAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    Ref<ActorController> m_speaker; // the tree's own actor, when left unset
    std::string m_text;
    Color m_color;
};

class InstantiateGameObjectAiBehaviourTreeNode final : public AiBehaviourTreeNode {
public:
    static void Describe(TypeBuilder<InstantiateGameObjectAiBehaviourTreeNode>& type);

private:
    Status OnEnterBehaviour() override;

    Ref<GameObject> m_prefab, m_parentTransform;
};

} // namespace vx::game
