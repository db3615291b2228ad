#pragma once

#include "engine/base/Math.h"
#include "game/core/profile/IPlayerProfileData.h"
#include "game/core/profile/InventoryData.h"
#include "game/core/profile/MatchMode.h"

#include <optional>

namespace vx::game {

// Where the objects of a run keep their own state in the saved run: one JSON text under an identifier each.
class IMatchDataProvider {
public:
    virtual ~IMatchDataProvider() = default;
    virtual bool SaveDataExists() const = 0;
    // Takes the oldest blob of that identifier out of the store.
    virtual std::optional<std::string> GetData(std::string_view uuid) = 0;
    virtual void InsertData(std::string_view uuid, std::string json) = 0;

protected:
    // A record that provides the data is copied whole, never through this interface.
    IMatchDataProvider() = default;
    IMatchDataProvider(const IMatchDataProvider&) = default;
    IMatchDataProvider& operator=(const IMatchDataProvider&) = default;
};

struct BuffData {
    static void Describe(TypeBuilder<BuffData>& type);

    std::string key;
    int level = 0;
};

// The local player's own state in the saved run.
struct PlayerMatchProfileData {
    static void Describe(TypeBuilder<PlayerMatchProfileData>& type);

    float m_specialMoveTime = 0;
    float m_specialMoveTimeRemaining = 0;
    bool m_specialInUse = false;
    float m_HP = 0;
    int m_totalKills = 0;
    int m_streakCount = 0;
    int m_shopKills = 0;
    int m_metaXP = 0;
    int m_numPerfectStages = 0;
    std::vector<InventoryData> m_lootItems;
    std::vector<BuffData> m_buffItems;
};

struct JsonUUIDPersistData {
    static void Describe(TypeBuilder<JsonUUIDPersistData>& type);

    int key = 0; // the StableHash of the identifier
    std::string jsonData;
};

// The blob of a pickup that can be carried.
struct ActorPickupPersistData {
    static void Describe(TypeBuilder<ActorPickupPersistData>& type);

    Vec3 position;
    bool hasParent = false;
};

// The saved run in progress.
struct MatchProfileData : IPlayerProfileData, IMatchDataProvider {
    static void Describe(TypeBuilder<MatchProfileData>& type);
    void Repair() override;

    bool SaveDataExists() const override { return !gameDefinitionKey.empty(); }
    std::optional<std::string> GetData(std::string_view uuid) override;
    void InsertData(std::string_view uuid, std::string json) override;

    int seed = 0;
    int coins = 0;
    int adventureCoins = 0;
    int lives = 0;
    int ShopKills = 0;
    int MetaXP = 0;
    int XP = 0;
    int XPLevel = 0;
    int perfectStages = 0;
    int enemyZoneID = 0; // the last zone that was no corridor
    int zoneID = 0;
    std::string gameDefinitionKey;
    MatchMode matchMode = MatchMode::SinglePlayer;
    PlayerMatchProfileData playerMatchProfileData;
    std::vector<JsonUUIDPersistData> persistData;
};

// A hash of the text's UTF-16 code units that is the same on every device. Saved runs depend on it.
int StableHash(std::string_view utf8);

} // namespace vx::game
