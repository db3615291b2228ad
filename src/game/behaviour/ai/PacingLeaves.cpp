/*
 * Waits for time or animation, and sets off texts, objects and animator parameters. The effects
 * are complete on entry, while an animation wait subscribes to an event that the tree relays from
 * the animator, notes a match in a flag and lets the next OnEvaluate turn it into Success. Leaving
 * or resetting the leaf ends the subscription.
 */
#include "game/behaviour/ai/PacingLeaves.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"

namespace vx::game {

constexpr float FLOATING_TEXT_SECONDS = 0.75f;

void WaitAiBehaviourTreeNode::Describe(TypeBuilder<WaitAiBehaviourTreeNode>& type) {
    type.Field("m_time", &WaitAiBehaviourTreeNode::m_time);
}

void AnimationWaitingLeaf::WaitFor(Multicast<const AnimatorStateInfo&>& relay, std::optional<int> fullPathHash) {
    // Cleared before subscribing, or a match from an earlier run would end this wait at once.
    m_happened = false;
    relay.Add(this, [this, fullPathHash](const AnimatorStateInfo& state) {
        // Accumulates, so that a later event for another state does not wipe out a match not yet
        // evaluated.
        m_happened |= !fullPathHash || state.fullPathHash == *fullPathHash;
    });
}

void AnimationWaitingLeaf::OnLeaveBehaviour() {
    // The relay given to WaitFor is not remembered, so both that the leaves use are cleared. A
    // leaf that waits on a further relay needs a line here too.
    Tree().AnimatorStateEnter.RemoveAll(this);
    Tree().AnimatorStateExit.RemoveAll(this);
}

void NamedStateWaitingLeaf::Describe(TypeBuilder<NamedStateWaitingLeaf>& type) {
    type.Field("m_baseLayerId", &NamedStateWaitingLeaf::m_baseLayerId)
        .Field("m_animationStateId", &NamedStateWaitingLeaf::m_animationStateId);
}

BehaviourReturnStatus WaitUntilEnterAnimationStateAiBehaviourTreeNode::OnEnterBehaviour() {
    const int hash = AnimatorHash(StatePath());
    // Checked first because a state already entered may send no further enter event, and the wait
    // would then not end.
    if (Actor().Animator()->CurrentState().fullPathHash == hash) return Report(Success, "Already in {}", StatePath());
    WaitFor(Tree().AnimatorStateEnter, hash);
    return Report(Running, "Waiting to enter {}", StatePath());
}

BehaviourReturnStatus WaitUntilExitAnimationStateAiBehaviourTreeNode::OnEnterBehaviour() {
    WaitFor(Tree().AnimatorStateExit, AnimatorHash(StatePath()));
    return Report(Running, "Waiting to exit {}", StatePath());
}

void PlayAnimationAiBehaviourTreeNode::Describe(TypeBuilder<PlayAnimationAiBehaviourTreeNode>& type) {
    type.Field("m_triggerId", &PlayAnimationAiBehaviourTreeNode::m_triggerId)
        .Field("m_waitUntilExit", &PlayAnimationAiBehaviourTreeNode::m_waitUntilExit)
        .Field("m_isBool", &PlayAnimationAiBehaviourTreeNode::m_isBool)
        .Field("m_boolValue", &PlayAnimationAiBehaviourTreeNode::m_boolValue);
}

BehaviourReturnStatus PlayAnimationAiBehaviourTreeNode::OnEnterBehaviour() {
    if (m_isBool) {
        Actor().Animator()->SetBool(m_triggerId, m_boolValue);
    } else {
        Actor().Animator()->SetTrigger(m_triggerId);
    }
    if (!m_waitUntilExit) return Success;
    // Without a hash, the first exit relayed after this ends the wait, whichever state it comes
    // from.
    WaitFor(Tree().AnimatorStateExit, std::nullopt);
    return Running;
}

void ActorFloatingTextAiBehaviourTreeNode::Describe(TypeBuilder<ActorFloatingTextAiBehaviourTreeNode>& type) {
    // The described name differs from the member: the base class already has an m_actor, which is
    // the tree's own actor.
    type.Field("m_actor", &ActorFloatingTextAiBehaviourTreeNode::m_speaker)
        .Field("m_text", &ActorFloatingTextAiBehaviourTreeNode::m_text)
        .Field("m_color", &ActorFloatingTextAiBehaviourTreeNode::m_color);
}

BehaviourReturnStatus ActorFloatingTextAiBehaviourTreeNode::OnEnterBehaviour() {
    (m_speaker ? *m_speaker : Actor())
        .SetFloatingText(m_text, m_color, FLOATING_TEXT_SECONDS, FloatingTextQueue::Delayed);
    return Success;
}

void InstantiateGameObjectAiBehaviourTreeNode::Describe(TypeBuilder<InstantiateGameObjectAiBehaviourTreeNode>& type) {
    type.Field("m_prefab", &InstantiateGameObjectAiBehaviourTreeNode::m_prefab)
        .Field("m_parentTransform", &InstantiateGameObjectAiBehaviourTreeNode::m_parentTransform);
}

BehaviourReturnStatus InstantiateGameObjectAiBehaviourTreeNode::OnEnterBehaviour() {
    // The prefab is dereferenced and so has to be set; the parent is handed on as it is.
    PlaceInstance(*m_prefab, m_parentTransform);
    return Success;
}

} // namespace vx::game
