/*
 * Taking a currency pile sends a LootEvent with the pile's key to the taker's entity and queues a
 * green floating text; no amount is looked up here.
 */
#include "game/progression/loot/CurrencyPiles.h"

#include "game/actors/ActorController.h"
#include "game/progression/loot/LootService.h"

namespace vx::game {
namespace {

constexpr Color GREEN{0, 1, 0};
constexpr float TEXT_SECONDS = 0.75f;

void Give(ActorController& actor, LootType type, const std::string& key, std::string text) {
    // The type goes out as its enumerator's number, so reordering LootType changes the event.
    actor.Entity().Send(LootEvent{.key = key, .type = static_cast<int>(type)});
    actor.SetFloatingText(std::move(text), GREEN, TEXT_SECONDS, FloatingTextQueue::Delayed);
}

} // namespace

void CoinsConsumableController::Consume(ActorController& actor) { Give(actor, LootType::Coins, Key(), "Coins"); }

void AdventureCoinsConsumableController::Consume(ActorController& actor) {
    Give(actor, LootType::Adventure_Coins, Key(), "Adventure Coins");
}

} // namespace vx::game
