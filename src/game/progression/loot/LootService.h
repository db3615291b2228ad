#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/core/blocks/WeightedBucket.h"

#include <span>

namespace vx::game {

class GameService;
class IMatchPlayer;
class LocalPickupController;
enum class EnemyType;

enum class LootType { Coins, Health, Loot, Adventure_Coins };

// One thing to drop. The key names an amount of that type, or a bucket of items.
struct LootDrop {
    static void Describe(TypeBuilder<LootDrop>& type);

    LootType m_type = LootType::Coins;
    std::string m_key;
};

// Item keys to draw from.
class BucketData : public Asset {
public:
    static void Describe(TypeBuilder<BucketData>& type);

    const std::vector<Weighted<std::string>>& Buckets() const { return m_buckets; }
    // Empty when no item has a chance.
    std::string RandomItem() const;

private:
    std::vector<Weighted<std::string>> m_buckets;
};

// What each kind of enemy leaves behind.
class EnemyLootDropData : public Asset {
public:
    static void Describe(TypeBuilder<EnemyLootDropData>& type);

    std::span<const LootDrop> GetLootDropsForEnemy(EnemyType type) const;

private:
    std::map<EnemyType, std::vector<LootDrop>> m_lootDropArrayData;
};

// Turns kills and currency piles into pickups that fly to the local player. Every peer drops its own.
class LootService : public Service {
public:
    using Type = LootType;

    static void Describe(TypeBuilder<LootService>& type);

    // Without `useBucketData` the key of a Loot drop is the item itself. Drops nothing for an unknown type or item.
    Ref<LocalPickupController> Drop(IMatchPlayer& player, Type type, const std::string& key, Vec3 position,
                                    Quat rotation = {}, bool useBucketData = true);
    void DropEnemyLoot(IMatchPlayer& player, std::span<const LootDrop> lootDrops, Vec3 position, Quat rotation = {});
    // Credits at once whatever still lies or flies, as the end of a match must before it is recorded.
    void CollectAll();

    // An item drawn from that bucket; empty when there is none.
    std::string LootKey(const std::string& bucketKey) const;
    // 0 for an unknown key.
    int CoinsAmount(const std::string& key) const { return AmountIn(m_coins, key); }
    int AdventureCoinsAmount(const std::string& key) const { return AmountIn(m_adventureCoins, key); }
    int HealthAmount(const std::string& key) const { return AmountIn(m_health, key); }
    std::vector<std::string> GetKeys(Type type) const;
    // For keys that come from a peer.
    bool HasKey(Type type, const std::string& key) const { return Contains(GetKeys(type), key); }

private:
    using Amounts = std::map<std::string, int>;

    static int AmountIn(const Amounts& table, const std::string& key) {
        return table.contains(key) ? table.at(key) : 0;
    }

    ServiceRef<GameService> m_gameService;
    std::map<Type, Ref<LocalPickupController>> m_prefabs;
    Amounts m_coins;
    Amounts m_adventureCoins;
    Amounts m_health;
    std::map<std::string, Ref<BucketData>> m_lootBucketData;
};

// A drop that is configured on an object.
class DropController : public Component {
public:
    static void Describe(TypeBuilder<DropController>& type);

    LootType DropType() const { return m_type; }
    Ref<LocalPickupController> Drop(IMatchPlayer& player, Vec3 position, Quat rotation) const;

private:
    ServiceRef<LootService> m_service;
    LootType m_type = LootType::Coins;
    std::string m_key;
};

} // namespace vx::game
