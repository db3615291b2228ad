/*
 * Holds the tables of drops and amounts and turns a type and key into a live pickup. Drop is the
 * centre: DropEnemyLoot and DropController both go through it, and it settles the key, creates the
 * prefab's object, initializes it and starts its collection. The pickup then asks the service back
 * for its amount by the same key.
 */
#include "game/progression/loot/LootService.h"

#include "engine/scene/Random.h"
#include "game/actors/ActorData.h"
#include "game/flow/GameService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/LocalPickups.h"

namespace vx::game {
namespace {

template <class Table> std::vector<std::string> KeysOf(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& row : table) keys.push_back(row.first);
    return keys;
}

} // namespace

void LootDrop::Describe(TypeBuilder<LootDrop>& type) {
    type.Field("m_type", &LootDrop::m_type).Field("m_key", &LootDrop::m_key);
}

void BucketData::Describe(TypeBuilder<BucketData>& type) { type.Field("m_buckets", &BucketData::m_buckets); }

std::string BucketData::RandomItem() const { return PickWeighted(m_buckets, Random::Value()); }

void EnemyLootDropData::Describe(TypeBuilder<EnemyLootDropData>& type) {
    type.Field("m_lootDropArrayData", &EnemyLootDropData::m_lootDropArrayData);
}

// The span points into this asset's own list and copies nothing, so it must not outlive the asset.
// An enemy type without an entry gives an empty span, for which DropEnemyLoot drops nothing.
std::span<const LootDrop> EnemyLootDropData::GetLootDropsForEnemy(EnemyType type) const {
    const auto drops = m_lootDropArrayData.find(type);
    return drops == m_lootDropArrayData.end() ? std::span<const LootDrop>() : drops->second;
}

void LootService::Describe(TypeBuilder<LootService>& type) {
    type.Field("m_prefabs", &LootService::m_prefabs)
        .Field("m_coins", &LootService::m_coins)
        .Field("m_adventureCoins", &LootService::m_adventureCoins)
        .Field("m_health", &LootService::m_health)
        .Field("m_lootBucketData", &LootService::m_lootBucketData);
}

Ref<LocalPickupController> LootService::Drop(IMatchPlayer& player, Type type, const std::string& key, Vec3 position,
                                             Quat rotation, bool useBucketData) {
    // For Loot the key changes meaning here, from a bucket to the item drawn from it. Other types
    // keep their key whatever useBucketData says.
    const std::string dropped = type == Type::Loot && useBucketData ? LootKey(key) : key;
    if (!m_prefabs.contains(type)) return {};
    // Tested before anything is created, as the item pickup looks its item up by this key. Amount
    // keys are not tested: an unknown coin key still gives a pickup, with amount 0 and one
    // particle.
    if (type == Type::Loot && !GetService<InventoryService>().GetItemFromKey(dropped)) return {};

    GameObject& object = m_gameService->InstantiateGameObject(m_prefabs.at(type)->Object(), position, rotation);
    Ref<LocalPickupController> pickup = object.GetComponent<LocalPickupController>();
    pickup->Initialize(dropped, player);
    // Initialize must have run, or the flight would find no player and end without a credit.
    // Without auto-collect the pickup lies until CollectPickup or Apply is called.
    if (pickup->AutoCollect()) pickup->CollectPickup();
    return pickup;
}

void LootService::DropEnemyLoot(IMatchPlayer& player, std::span<const LootDrop> lootDrops, Vec3 position,
                                Quat rotation) {
    for (const LootDrop& drop : lootDrops) Drop(player, drop.m_type, drop.m_key, position, rotation);
}

void LootService::CollectAll() {
    for (const Ref<LocalPickupController>& pickup : FindComponents<LocalPickupController>()) pickup->Apply();
}

std::string LootService::LootKey(const std::string& bucketKey) const {
    return m_lootBucketData.contains(bucketKey) ? m_lootBucketData.at(bucketKey)->RandomItem() : std::string();
}

std::vector<std::string> LootService::GetKeys(Type type) const {
    switch (type) {
    case Type::Coins: return KeysOf(m_coins);
    case Type::Health: return KeysOf(m_health);
    // These are bucket keys, so HasKey refuses the key of a single item for Loot.
    case Type::Loot: return KeysOf(m_lootBucketData);
    case Type::Adventure_Coins: return KeysOf(m_adventureCoins);
    }
    // Reached by a number cast to Type that has no enumerator, such as 4; HasKey is then false for
    // any key.
    return {};
}

void DropController::Describe(TypeBuilder<DropController>& type) {
    type.Field("m_type", &DropController::m_type).Field("m_key", &DropController::m_key);
}

Ref<LocalPickupController> DropController::Drop(IMatchPlayer& player, Vec3 position, Quat rotation) const {
    // Leaves useBucketData at true, so a Loot key configured here names a bucket.
    return m_service->Drop(player, m_type, m_key, position, rotation);
}

} // namespace vx::game
