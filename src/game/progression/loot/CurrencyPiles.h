#pragma once

#include "game/combat/pickups/Consumables.h"

namespace vx::game {

// Networked piles of currency. The key names an amount of the LootService, which drops it for whoever takes the pile.

class CoinsConsumableController : public ConsumableController {
    void Consume(ActorController& actor) override;
};

class AdventureCoinsConsumableController : public ConsumableController {
    void Consume(ActorController& actor) override;
};

} // namespace vx::game
