/*
 * Ties an enemy's behaviour tree to an actor: the actor's Think event evaluates the root, and the
 * actor's animation states are relayed through this controller's own events. Attaching always
 * detaches first, and detaching undoes the subscriptions and resets the nodes. A context lasts for
 * one run of the tree and is replaced when the root succeeds or fails.
 */
#include "game/behaviour/ai/AiBehaviourTreeController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/actors/animation/AnimationRelays.h"
#include "game/behaviour/ai/AiBehaviourTreeNode.h"
#include "game/core/services/LogService.h"

namespace vx::game {

constexpr std::string_view LOG_CHANNEL = "AiBehaviourTree";

void AiBehaviourTreeController::Describe(TypeBuilder<AiBehaviourTreeController>& type) {
    type.Field("m_root", &AiBehaviourTreeController::m_root)
        .Field("m_animator", &AiBehaviourTreeController::m_animator)
        .Field("m_success", &AiBehaviourTreeController::m_success)
        .Field("m_failed", &AiBehaviourTreeController::m_failed);
}

void AiBehaviourTreeController::AttachToActor(ActorController& actor) {
    DetachFromActor();
    for (const Ref<DefaultAnimationBehaviour>& state : AnimatorStates(actor)) {
        // Passed by reference, so listeners that join the controller's event later are reached
        // too. The owner given as this is what RemoveAll matches on detach.
        state->AnimatorStateEnter.Add(this, std::ref(AnimatorStateEnter));
        state->AnimatorStateUpdate.Add(this, std::ref(AnimatorStateUpdate));
        state->AnimatorStateExit.Add(this, std::ref(AnimatorStateExit));
    }
    // Nodes and context are renewed before Think is subscribed, so the first evaluation finds them
    // ready.
    Reset(actor);
    actor.Think.Add(this, &AiBehaviourTreeController::Evaluate);
    m_actor = actor;
}

void AiBehaviourTreeController::DetachFromActor() {
    // Emptying m_actor first makes a second detach do nothing, and an Evaluate that arrives
    // meanwhile returns early.
    const Ref<ActorController> actor = std::exchange(m_actor, {});
    if (!actor) return;
    actor->Think.RemoveAll(this);
    for (const Ref<DefaultAnimationBehaviour>& state : AnimatorStates(*actor)) {
        state->AnimatorStateEnter.RemoveAll(this);
        state->AnimatorStateUpdate.RemoveAll(this);
        state->AnimatorStateExit.RemoveAll(this);
    }
    // The leaves must not take their subscriptions with them into the pool.
    ResetNodes(*actor);
}

void AiBehaviourTreeController::Reset(ActorController& actor) {
    if (!m_root) return;
    // The context comes first, so nodes that look at the controller while resetting find the new
    // one.
    RenewContext();
    ResetNodes(actor);
}

void AiBehaviourTreeController::Evaluate() {
    if (!m_root || !m_actor) return;
    m_logService->LogFormat(LOG_CHANNEL, "Evaluating {}...", m_root->Name());
    const BehaviourReturnStatus status = m_root->Evaluate();
    if (status == BehaviourReturnStatus::Running) {
        m_logService->LogFormat(LOG_CHANNEL, "Returned {}", DebugStatus());
        return;
    }
    (status == BehaviourReturnStatus::Success ? m_success : m_failed)();
    // Reached only when the run has ended; a Running tree returns above and keeps its context for
    // the next Think.
    RenewContext();
}

std::string_view AiBehaviourTreeController::DebugStatus() const { return m_root ? m_root->DebugStatusText() : ""; }

void AiBehaviourTreeController::RenewContext() {
    // Assigned in place, so the context object keeps its address while its content is replaced;
    // listeners are then told to fill or read it.
    m_context = {};
    NewContext(m_context);
}

void AiBehaviourTreeController::ResetNodes(ActorController& actor) {
    if (!m_root) return;
    // Inactive nodes are included, since one that was switched off after use may still hold
    // subscriptions.
    for (const auto& node : m_root->GetComponentsInChildren<AiBehaviourTreeNode>(Search::IncludeInactive))
        node->Reset(*this, actor);
}

std::vector<Ref<DefaultAnimationBehaviour>>
AiBehaviourTreeController::AnimatorStates(const ActorController& actor) const {
    // The controller's own animator takes precedence over the actor's. With neither, the list is
    // empty and attaching goes on without animation events.
    const Ref<Animator>& animator = m_animator ? m_animator : actor.Animator();
    if (!animator) return {};
    return animator->Behaviours<DefaultAnimationBehaviour>();
}

} // namespace vx::game
