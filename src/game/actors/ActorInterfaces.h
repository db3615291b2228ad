#pragma once

// What an actor expects of the components that it finds on itself when it wakes.

#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/scene/Routine.h"

namespace vx::game {

class ActorController;

// An add-on that works for an actor between its attach and its detach, on every peer.
class IActorAttachable {
public:
    virtual ~IActorAttachable() = default;
    virtual void AttachToActor(ActorController& actor) = 0;
    virtual void DetachFromActor() = 0;
};

// What drives an actor, on its owner only. Attaching and detaching are safe to repeat.
class IActorInput {
public:
    virtual ~IActorInput() = default;
    virtual void AttachActorInput(ActorController& actor) = 0;
    virtual void DetachActorInput() = 0;
    virtual void OnThink(ActorController& actor) = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsInterruptable() const = 0;

    bool InputEnabled() const { return m_inputEnabled; }
    void SetInputEnabled(bool enabled) { m_inputEnabled = enabled; }
    bool ShootingEnabled() const { return m_shootingEnabled; }
    void SetShootingEnabled(bool enabled) {
        m_shootingEnabled = enabled;
        ShootEnabledChanged(enabled);
    }

    Multicast<bool> ShootEnabledChanged;

private:
    bool m_inputEnabled = true;
    bool m_shootingEnabled = true;
};

// How an actor gets about. Only the owner attaches it; the other peers follow the replicated transform.
class IActorMovement {
public:
    virtual ~IActorMovement() = default;
    virtual void AttachActorMovement(ActorController& actor) = 0;
    virtual void DetachActorMovement() = 0;
    virtual Vec3 Velocity() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsInterruptable() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetDestination(Vec3 destination) = 0;
    virtual void StopMovement() = 0;
    virtual void Move(Vec3 offset) = 0;
    // Where the actor stands when no such place is found.
    virtual Vec3 GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius, float maximumRadius) = 0;
};

// How an actor faces.
class IActorLooking {
public:
    virtual ~IActorLooking() = default;
    virtual void AttachActorLooking(ActorController& actor) = 0;
    virtual void DetachActorLooking() = 0;
    virtual void UpdateLooking() = 0;
};

// What an actor can see.
class IActorVision {
public:
    virtual ~IActorVision() = default;
    virtual bool CanSeeActor(const ActorController& target) const = 0;
    virtual bool HasLineOfSight(const ActorController& target) const = 0;
    virtual float Range() const = 0;
};

// A part of the display that follows an actor on screen.
class IActorHud {
public:
    virtual ~IActorHud() = default;
    virtual void AttachActorHud(ActorController& actor) = 0;
    virtual void DetachActorHud() = 0;
};

// Called on every peer when an actor's hit points run out.
class IActorDeath {
public:
    virtual ~IActorDeath() = default;
    virtual void OnActorDeath(ActorController& actor) = 0;
};

// What a dying actor waits for before it fades.
class IActorDeathCoroutine {
public:
    virtual ~IActorDeathCoroutine() = default;
    virtual Routine OnActorDeathCoroutine(Ref<ActorController> actor) = 0;
};

} // namespace vx::game
