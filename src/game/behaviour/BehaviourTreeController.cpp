/*
 * Runs a room script as a routine that evaluates the tree once a frame until it succeeds or fails.
 * The optional context doubles as the running flag: starting fills it, and stopping, finishing or
 * being disabled empties it.
 */
#include "game/behaviour/BehaviourTreeController.h"

#include "engine/base/Describe.h"

namespace vx::game {

BehaviourTreeController& BehaviourTreeNode::BehaviourTree() const {
    return *GetComponentInParent<BehaviourTreeController>();
}

void BehaviourTreeController::Describe(TypeBuilder<BehaviourTreeController>& type) {
    type.Field("m_success", &BehaviourTreeController::m_success)
        .Field("m_failed", &BehaviourTreeController::m_failed)
        .Method("StartBehaviourTree", &BehaviourTreeController::StartBehaviourTree)
        .Method("StopBehaviourTree", &BehaviourTreeController::StopBehaviourTree);
}

void BehaviourTreeController::StartBehaviourTree() {
    if (IsRunning() || !Object().IsActive()) return;
    // The last run may have been stopped halfway.
    for (const Ref<BehaviourTreeNode>& node : GetComponentsInChildren<BehaviourTreeNode>()) node->ResetNode();
    // The context must exist before the routine starts, because Run loops only while there is one.
    ContextCreated(m_context.emplace());
    m_run = StartRoutine(Run());
}

void BehaviourTreeController::StopBehaviourTree() {
    if (!IsRunning()) return;
    m_run.Stop();
    // Handlers still receive a live context here; it is destroyed only after they return.
    ContextDestroyed(*m_context);
    m_context.reset();
}

void BehaviourTreeController::OnDisable() { StopBehaviourTree(); }

Routine BehaviourTreeController::Run() {
    while (IsRunning()) {
        // Starts as Failure so that an evaluation that never delivers a status ends the run
        // instead of repeating every frame.
        Status status = Failure;
        Guarded(*this, [&] { status = Evaluate(); });
        if (status != Running) break;
        co_await NextFrame();
    }
    StopBehaviourTree();
}

// Runs inside the evaluation, so the events for success or failure fire before Run stops the tree
// and its context goes.
BehaviourReturnStatus BehaviourTreeController::OnEvaluateDecorator(Status status) {
    if (status == Running) {
        Log("Returned Running");
    } else {
        (status == Success ? Succeeded : Failed)(*this);
        (status == Success ? m_success : m_failed)();
    }
    return status;
}

} // namespace vx::game
