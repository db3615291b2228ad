/*
 * Switches an actor between behaviour trees. Each change suspends the top tree, alters the stack
 * and resumes whatever is then on top, so a popped tree gives way to the one below it. The stack
 * holds trees only while an actor is attached.
 */
#include "game/actors/input/AiBehaviourTreeActorInputController.h"

#include "engine/base/Describe.h"
#include "game/actors/ActorController.h"
#include "game/behaviour/ai/AiBehaviourTreeController.h"

namespace vx::game {

void AiBehaviourTreeActorInputController::Describe(TypeBuilder<AiBehaviourTreeActorInputController>& type) {
    type.Field("m_aiBehaviourTree", &AiBehaviourTreeActorInputController::m_aiBehaviourTree)
        .Method("PushTree", &AiBehaviourTreeActorInputController::PushTree)
        .Method("PopTree", &AiBehaviourTreeActorInputController::PopTree);
}

void AiBehaviourTreeActorInputController::AttachActorInput(ActorController& actor) {
    if (m_actor) return;
    m_actor = actor;
    // Needs m_actor to be set already, as PushTree ignores calls without it.
    if (m_aiBehaviourTree) PushTree(*m_aiBehaviourTree);
}

void AiBehaviourTreeActorInputController::DetachActorInput() {
    // Must come before the clearing, or the top tree would stay active and attached with nothing
    // left to suspend it.
    SuspendTopTree();
    m_treeStack.clear();
    m_actor = nullptr;
    m_isMoving = false;
}

void AiBehaviourTreeActorInputController::PushTree(AiBehaviourTreeController& tree) {
    if (!m_actor) return;
    SuspendTopTree();
    m_treeStack.push_back(tree);
    ResumeTopTree();
}

void AiBehaviourTreeActorInputController::PopTree() {
    if (m_treeStack.empty()) return;
    SuspendTopTree();
    m_treeStack.pop_back();
    // Popping the last tree leaves none running.
    ResumeTopTree();
}

void AiBehaviourTreeActorInputController::ResumeTopTree() {
    if (m_treeStack.empty()) return;
    AiBehaviourTreeController& tree = *m_treeStack.back();
    tree.Object().SetActive(true);
    tree.DetachFromActor(); // the actor attaches the first tree by itself, as one of its add-ons
    // The actor is surely set here, because only PushTree fills the stack and detaching empties
    // it.
    tree.AttachToActor(*m_actor);
}

void AiBehaviourTreeActorInputController::SuspendTopTree() {
    if (m_treeStack.empty()) return;
    m_treeStack.back()->Object().SetActive(false);
    m_treeStack.back()->DetachFromActor();
}

} // namespace vx::game
