/*
 * Walks an actor by switching its NavAgent on and off. StartMovement enables the agent and clears
 * its stop, and IsMoving needs both. Whoever stops the agent from elsewhere, as
 * ActorThreatDetectorController does on a shared object, thereby makes IsMoving false as well.
 */
#include "game/actors/movement/NavAgentMovementController.h"

#include "engine/navigation/NavAgent.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"

namespace vx::game {

constexpr int MAX_CANDIDATES = 12;

void NavAgentMovementController::Awake() {
    m_navMeshAgent = GetComponent<NavAgent>();
    m_navMeshAgent->SetEnabled(false);
}

// Replaces the base version, whose filter is fixed to the enemy type; here the filter follows the
// agent's own type. Speed is read only here, so a later change of the modifier does not reach the
// agent through this class.
void NavAgentMovementController::AttachActorMovement(ActorController& actor) {
    m_actor = actor;
    m_filter = m_navigationService->WalkableFilter(m_navMeshAgent->AgentTypeId());
    m_navMeshAgent->SetTurnsObject(true);
    m_navMeshAgent->SetSpeed(actor.ActorDataModifier().Speed());
    actor.Enabled.AddUnique(this, &NavAgentMovementController::OnThinkingChanged);
}

void NavAgentMovementController::DetachActorMovement() {
    // Must come before the base call, which clears m_actor.
    if (m_actor) m_actor->Enabled.RemoveAll(this);
    ActorMovementController::DetachActorMovement();
}

// A stunned or thrown body must be free of the mesh.
void NavAgentMovementController::OnThinkingChanged(ActorController&, bool thinking) {
    if (!thinking) StopMovement();
}

Vec3 NavAgentMovementController::Velocity() const { return IsMoving() ? m_navMeshAgent->Velocity() : Vec3(); }

bool NavAgentMovementController::IsMoving() const {
    return m_navMeshAgent->IsEnabled() && !m_navMeshAgent->IsStopped();
}

void NavAgentMovementController::SetPosition(Vec3 position) {
    m_navMeshAgent->Warp(position);
    m_navMeshAgent->SetStopped(true);
}

void NavAgentMovementController::SetDestination(Vec3 destination) {
    StartMovement();
    m_navMeshAgent->SetDestination(destination);
}

void NavAgentMovementController::StartMovement() {
    if (!m_actor) return;
    m_navMeshAgent->SetEnabled(true);
    m_navMeshAgent->SetStopped(false);
}

void NavAgentMovementController::StopMovement() { m_navMeshAgent->SetEnabled(false); }

// Shifts the agent at once, where the base version would set a destination.
void NavAgentMovementController::Move(Vec3 offset) {
    if (!m_actor) return;
    StartMovement();
    m_navMeshAgent->Move(offset);
    TurnToward(offset);
}

Vec3 NavAgentMovementController::GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius,
                                                                float maximumRadius) {
    for (int attempt = 0; m_actor && attempt < MAX_CANDIDATES; ++attempt) {
        const auto candidate = m_navigationService->GetRandomPosition(position, minimumRadius, maximumRadius, m_filter);
        if (!candidate) continue;
        const NavPath path = m_navMeshAgent->FindPath(*candidate);
        // The walk is measured from the agent, not from `position`. With a maximum of 10, a place
        // 6 away behind a wall is refused if the way round is 14.
        if (path.IsComplete() && path.Length() < maximumRadius) return *candidate;
    }
    // Also the answer without an actor, as the loop then never runs.
    return Object().Position();
}

} // namespace vx::game
