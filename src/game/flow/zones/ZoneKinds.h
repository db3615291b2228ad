#pragma once

// The zones that do something simple of their own when they activate.

#include "game/flow/zones/ZoneController.h"

namespace vx::game {

class GameObjectSpawnerController;
class GameService;

class CorridorZoneController : public ZoneController {};

// Shows its content for as long as it is active, and lets the players walk on at once.
class OpenZoneController : public ZoneController {
public:
    static void Describe(TypeBuilder<OpenZoneController>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_prefab;
    Ref<GameObject> m_instance;
};

// Switches the spawner of its heal core on for as long as it is active, and lets the players walk on at once.
class HealZoneController : public ZoneController {
public:
    static void Describe(TypeBuilder<HealZoneController>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<GameObjectSpawnerController> m_gameObjectSpawner;
};

// The players win by reaching it.
class EndZoneController : public ZoneController {
private:
    void OnActivated() override;

    ServiceRef<GameService> m_gameService;
};

} // namespace vx::game
