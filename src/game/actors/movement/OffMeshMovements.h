#pragma once

// The ways of moving that leave the navigation mesh. Each is one routine, of which at most one runs.

#include "game/actors/movement/ActorMovementController.h"

namespace vx::game {

class UserInterfaceService;

// Leaps to points on the mesh, and marks where it will land. A new destination redirects a jump in mid-air.
class JumpingActorMovementController : public ActorMovementController {
public:
    static void Describe(TypeBuilder<JumpingActorMovementController>& type);

    void AttachActorMovement(ActorController& actor) override;
    void DetachActorMovement() override;
    Vec3 Velocity() const override;
    bool IsMoving() const override { return m_jump.IsRunning(); }
    bool IsInterruptable() const override { return false; }
    void SetDestination(Vec3 destination) override;
    void StartMovement() override;
    void StopMovement() override;

private:
    Routine Jump();

    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Ref<GameObject> m_landingIndicatorPrefab;
    float m_jumpTime = 0.9f;
    float m_jumpSpeed = 5;
    float m_thrustDelay = 0.15f; // of rising straight up, before it heads for the destination

    Vec3 m_destination;
    Ref<GameObject> m_jumpingIndicator;
    RoutineHandle m_jump;
};

// Flies straight to its destination, over and through everything.
class FlyingActorMovementController : public ActorMovementController {
public:
    Vec3 Velocity() const override;
    bool IsMoving() const override { return m_flight.IsRunning(); }
    bool IsInterruptable() const override { return true; }
    void SetDestination(Vec3 destination) override;
    void StartMovement() override;
    void StopMovement() override { m_flight.Stop(); }
    void Move(Vec3 offset) override;
    Vec3 GetRandomMovablePositionInRoom(Vec3 position, float, float) override { return position; }

private:
    Routine Fly();

    Vec3 m_destination;
    RoutineHandle m_flight;
};

// Sinks into the floor and rises again at a random place nearby. It heeds no destination: a clip event or an event
// list calls StartMovement.
class TeleportActorMovementController : public ActorMovementController {
public:
    static void Describe(TypeBuilder<TeleportActorMovementController>& type);

    Vec3 Velocity() const override { return {}; }
    bool IsMoving() const override { return m_teleport.IsRunning(); }
    bool IsInterruptable() const override { return false; }
    void SetDestination(Vec3) override {}
    void StartMovement() override;
    void StopMovement() override;

private:
    Routine Teleport();
    Routine Glide(Vec3 from, Vec3 to);

    float m_moveTime = 0.6f;     // spent under the floor
    float m_teleportTime = 0.4f; // for sinking, and again for rising

    Vec3 m_surfacePosition;
    RoutineHandle m_teleport;
};

} // namespace vx::game
