#pragma once

#include "game/actors/movement/ActorMovementController.h"

namespace vx {
class NavAgent;
}

namespace vx::game {

// Walks over the navigation mesh with the NavAgent on its object, which is enabled only while the actor moves.
class NavAgentMovementController : public ActorMovementController {
public:
    void AttachActorMovement(ActorController& actor) override;
    void DetachActorMovement() override;
    Vec3 Velocity() const override;
    bool IsMoving() const override;
    bool IsInterruptable() const override { return true; }
    void SetPosition(Vec3 position) override;
    void SetDestination(Vec3 destination) override;
    void StartMovement() override;
    void StopMovement() override;
    void Move(Vec3 offset) override;
    // Only places that it can walk to in less than `maximumRadius`.
    Vec3 GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius, float maximumRadius) override;

private:
    void Awake() override;
    void OnThinkingChanged(ActorController& actor, bool thinking);

    Ref<NavAgent> m_navMeshAgent;
};

} // namespace vx::game
