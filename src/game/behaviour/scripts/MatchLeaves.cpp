/*
 * Directs actors on behalf of a script, finding them in one of two ways. Leaves built on
 * ActorBehaviourTreeNode take the newest object of a spawner and pass its actor to Direct. Leaves
 * built on KeyedActorLeaf read the script's context, so a leaf that registers an actor under the
 * same key has to run before them. The remaining leaves act on the whole match through
 * GameService.
 */
#include "game/behaviour/scripts/MatchLeaves.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/actors/animation/AnimationRelays.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/spawning/GameObjectSpawnerController.h"

namespace vx::game {

void EndMatchBehaviourTreeNode::Describe(TypeBuilder<EndMatchBehaviourTreeNode>& type) {
    type.Field("_winningTeam", &EndMatchBehaviourTreeNode::m_winningTeam);
}

void EndMatchBehaviourTreeNode::Act() {
    // Another peer's script may have got there first.
    if (const Ref<IMatch>& match = GetService<GameService>().Match()) match->EndMatch(m_winningTeam);
}

void AttachAllActorInputBehaviourTreeNode::Describe(TypeBuilder<AttachAllActorInputBehaviourTreeNode>& type) {
    type.Field("m_detach", &AttachAllActorInputBehaviourTreeNode::m_detach);
}

void AttachAllActorInputBehaviourTreeNode::Act() {
    GameService& game = GetService<GameService>();
    m_detach ? game.DetachAllActorInput() : game.AttachAllActorInput();
}

void ActorBehaviourTreeNode::Describe(TypeBuilder<ActorBehaviourTreeNode>& type) {
    type.Field("m_gameObjectSpawnerController", &ActorBehaviourTreeNode::m_gameObjectSpawnerController);
}

Ref<ActorController> ActorBehaviourTreeNode::Actor() const {
    const std::vector<Ref<GameObject>>& spawned = m_gameObjectSpawnerController->Instances();
    // Only the last instance counts. If three were spawned and the third reference is now null,
    // the result is null and not the second actor.
    return spawned.empty() || !spawned.back() ? nullptr : spawned.back()->GetComponent<ActorController>();
}

BehaviourReturnStatus ActorBehaviourTreeNode::OnEnterBehaviour() {
    const Ref<ActorController> actor = Actor();
    return actor ? Direct(*actor) : Success;
}

void ActorInputBehaviorTreeNode::Describe(TypeBuilder<ActorInputBehaviorTreeNode>& type) {
    // Describing the base as well brings in the spawner field, without which Actor would have
    // nothing to look at.
    type.Base<ActorBehaviourTreeNode>().Field("m_detach", &ActorInputBehaviorTreeNode::m_detach);
}

BehaviourReturnStatus ActorInputBehaviorTreeNode::Direct(ActorController& actor) {
    m_detach ? actor.DetachInput() : actor.AttachInput();
    return Success;
}

void SetAnimatorBoolBehaviourTreeNode::Describe(TypeBuilder<SetAnimatorBoolBehaviourTreeNode>& type) {
    type.Base<ActorBehaviourTreeNode>()
        .Field("m_parameterId", &SetAnimatorBoolBehaviourTreeNode::m_parameterId)
        .Field("m_value", &SetAnimatorBoolBehaviourTreeNode::m_value);
}

BehaviourReturnStatus SetAnimatorBoolBehaviourTreeNode::Direct(ActorController& actor) {
    actor.Animator()->SetBool(m_parameterId, m_value);
    return Report(Success, "Animation bool {}={}", m_parameterId, m_value);
}

void PlayAnimationBehaviourTreeNode::Describe(TypeBuilder<PlayAnimationBehaviourTreeNode>& type) {
    type.Base<ActorBehaviourTreeNode>()
        .Field("m_animatorStateName", &PlayAnimationBehaviourTreeNode::m_animatorStateName)
        .Field("m_triggerId", &PlayAnimationBehaviourTreeNode::m_triggerId);
}

BehaviourReturnStatus PlayAnimationBehaviourTreeNode::Direct(ActorController& actor) {
    m_animator = actor.Animator();
    // Cleared on each entry, or a second run would end at once on the first run's result.
    m_finished = false;
    // Handlers go on before the trigger is set, so that no exit it causes can be missed. Each
    // behaviour of the animator gets one, since the named state could belong to any of them.
    for (const Ref<DefaultAnimationBehaviour>& state : m_animator->Behaviours<DefaultAnimationBehaviour>()) {
        state->AnimatorStateExit.Add(this, [this](const AnimatorStateInfo& left) {
            // Exits from other states leave the flag as it is. If the named state is Roar, leaving
            // Idle to enter it adds false, leaving Roar sets true, and later exits cannot clear
            // it.
            m_finished |= left.shortNameHash == AnimatorHash(m_animatorStateName);
        });
    }
    m_animator->SetTrigger(m_triggerId);
    return Running;
}

BehaviourReturnStatus PlayAnimationBehaviourTreeNode::OnEvaluate() {
    const Ref<ActorController> actor = Actor();
    // A dead or vanished actor may never leave the state, so waiting for the exit alone could hold
    // up the script for ever.
    return m_finished || !actor || !actor->IsAlive() ? Success : Running;
}

void PlayAnimationBehaviourTreeNode::OnLeaveBehaviour() {
    // The animator is remembered from Direct, because Actor may by now give another actor or none.
    // Taking it out of the field means that a reset after leaving finds nothing to undo.
    const Ref<Animator> animator = std::exchange(m_animator, {});
    if (!animator) return;
    for (const auto& state : animator->Behaviours<DefaultAnimationBehaviour>())
        state->AnimatorStateExit.RemoveAll(this);
}

void KeyedActorLeaf::Describe(TypeBuilder<KeyedActorLeaf>& type) {
    type.Field("_contextKey", &KeyedActorLeaf::m_contextKey);
}

Ref<ActorController> KeyedActorLeaf::KeyedActor() const {
    const Ref<ActorController>* actor = BehaviourTree().Context().Resolve<Ref<ActorController>>(m_contextKey);
    // Three cases give null: nothing under the key, an empty reference filed there, and an actor
    // that is no longer attached.
    return actor && *actor && (*actor)->IsAttached() ? *actor : nullptr;
}

BehaviourReturnStatus SetMatchPlayerActorBehaviourTreeNode::OnEnterBehaviour() {
    const Ref<ActorController> actor = GetService<GameService>().LocalPlayerActor();
    // Registered even when null, so that an actor filed earlier under this key is replaced and
    // later leaves do not direct it by mistake.
    BehaviourTree().Context().Register(actor, m_contextKey);
    return actor ? Success : Failure;
}

void SetActorDestinationBehaviourTreeNode::Describe(TypeBuilder<SetActorDestinationBehaviourTreeNode>& type) {
    type.Base<KeyedActorLeaf>().Field("_target", &SetActorDestinationBehaviourTreeNode::m_target);
}

BehaviourReturnStatus SetActorDestinationBehaviourTreeNode::OnEnterBehaviour() {
    const Ref<ActorController> actor = KeyedActor();
    if (!actor) return Failure;
    actor->Movement()->SetDestination(m_target->Position());
    // Reports that the destination was set, not that the actor has arrived. A script that needs
    // the arrival has to wait for it separately.
    return Success;
}

void PlayActorAnimationBehaviourTreeNode::Describe(TypeBuilder<PlayActorAnimationBehaviourTreeNode>& type) {
    type.Base<KeyedActorLeaf>().Field("_triggerId", &PlayActorAnimationBehaviourTreeNode::m_triggerId);
}

BehaviourReturnStatus PlayActorAnimationBehaviourTreeNode::OnEnterBehaviour() {
    // A missing actor is passed over here and the leaf still succeeds, whereas setting a
    // destination fails without one.
    if (const Ref<ActorController> actor = KeyedActor()) actor->Animator()->SetTrigger(m_triggerId);
    return Success;
}

} // namespace vx::game
