#pragma once

#include "engine/content/Asset.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

class NavigationService;

// What the four ways of moving share. Without an attached actor, as on other peers, none of them moves anything.
class ActorMovementController : public Component, public IActorMovement {
public:
    static void Describe(TypeBuilder<ActorMovementController>& type);

    void AttachActorMovement(ActorController& actor) override;
    void DetachActorMovement() override;
    void SetPosition(Vec3 position) override { Object().SetPosition(position); }
    void Move(Vec3 offset) override { SetDestination(Object().Position() + offset); }
    Vec3 GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius, float maximumRadius) override;

    virtual void StartMovement() = 0;

protected:
    // One frame's share of a smooth turn.
    void TurnToward(Vec3 direction);

    ServiceRef<NavigationService> m_navigationService;
    Ref<ActorController> m_actor;
    NavFilter m_filter;
};

} // namespace vx::game
