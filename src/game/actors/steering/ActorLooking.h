#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

class GameService;

// Keeps an actor facing the nearest enemy that it sees.
class LookAtNearestEnemyController : public Component, public IActorLooking {
public:
    static void Describe(TypeBuilder<LookAtNearestEnemyController>& type);

    void AttachActorLooking(ActorController& actor) override;
    void DetachActorLooking() override { m_actor = nullptr; }
    void UpdateLooking() override;

private:
    ServiceRef<GameService> m_gameService;
    bool m_lineOfSight = true;
    Ref<ActorController> m_actor;
};

// Leaves the turning to movement and input.
class DontLookController : public Component, public IActorLooking {
public:
    void AttachActorLooking(ActorController&) override {}
    void DetachActorLooking() override {}
    void UpdateLooking() override {}
};

} // namespace vx::game
