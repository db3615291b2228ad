#pragma once

#include "game/flow/spawning/GameObjectSpawnerController.h"

namespace vx::game {

// Keeps a pickup in its place in a room: a consumable, a pile of coins or a key.
class PickupObjectSpawnerController final : public GameObjectSpawnerController {};

} // namespace vx::game
