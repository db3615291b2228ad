/*
 * Lists the fields of the saved run for the JSON store, brings a run that was just read back into
 * range, and holds the texts that objects of the run keep in it. InsertData and GetData share
 * persistData: one appends a text under the hash of its identifier, the other takes it out again,
 * so the list works as a queue for each identifier. The identifiers themselves are not stored,
 * which makes StableHash part of the save format.
 */
#include "game/core/profile/MatchProfileData.h"

#include "engine/base/Describe.h"

#include <filesystem>

namespace vx::game {

void BuffData::Describe(TypeBuilder<BuffData>& type) {
    type.Field("key", &BuffData::key).Field("level", &BuffData::level);
}

void PlayerMatchProfileData::Describe(TypeBuilder<PlayerMatchProfileData>& type) {
    type.Field("m_specialMoveTime", &PlayerMatchProfileData::m_specialMoveTime)
        .Field("m_specialMoveTimeRemaining", &PlayerMatchProfileData::m_specialMoveTimeRemaining)
        .Field("m_specialInUse", &PlayerMatchProfileData::m_specialInUse)
        .Field("m_HP", &PlayerMatchProfileData::m_HP)
        .Field("m_totalKills", &PlayerMatchProfileData::m_totalKills)
        .Field("m_streakCount", &PlayerMatchProfileData::m_streakCount)
        .Field("m_shopKills", &PlayerMatchProfileData::m_shopKills)
        .Field("m_metaXP", &PlayerMatchProfileData::m_metaXP)
        .Field("m_numPerfectStages", &PlayerMatchProfileData::m_numPerfectStages)
        .Field("m_lootItems", &PlayerMatchProfileData::m_lootItems)
        .Field("m_buffItems", &PlayerMatchProfileData::m_buffItems);
}

void JsonUUIDPersistData::Describe(TypeBuilder<JsonUUIDPersistData>& type) {
    type.Field("key", &JsonUUIDPersistData::key).Field("jsonData", &JsonUUIDPersistData::jsonData);
}

void ActorPickupPersistData::Describe(TypeBuilder<ActorPickupPersistData>& type) {
    type.Field("position", &ActorPickupPersistData::position).Field("hasParent", &ActorPickupPersistData::hasParent);
}

// Saved fields are matched by the quoted names, so changing one cuts older saves off from that
// value, while the member beside it can be renamed freely.
void MatchProfileData::Describe(TypeBuilder<MatchProfileData>& type) {
    type.Field("seed", &MatchProfileData::seed)
        .Field("coins", &MatchProfileData::coins)
        .Field("adventureCoins", &MatchProfileData::adventureCoins)
        .Field("lives", &MatchProfileData::lives)
        .Field("ShopKills", &MatchProfileData::ShopKills)
        .Field("MetaXP", &MatchProfileData::MetaXP)
        .Field("XP", &MatchProfileData::XP)
        .Field("XPLevel", &MatchProfileData::XPLevel)
        .Field("perfectStages", &MatchProfileData::perfectStages)
        .Field("enemyZoneID", &MatchProfileData::enemyZoneID)
        .Field("zoneID", &MatchProfileData::zoneID)
        .Field("gameDefinitionKey", &MatchProfileData::gameDefinitionKey)
        .Field("matchMode", &MatchProfileData::matchMode)
        .Field("playerMatchProfileData", &MatchProfileData::playerMatchProfileData)
        .Field("persistData", &MatchProfileData::persistData);
}

// Runs once a file has been parsed without damage. Counts below zero become 0, so a stored -1 for
// coins reads as 0, while the seed and the zone IDs keep what was read.
void MatchProfileData::Repair() {
    // Unlimited lives belong to the tutorial, whose runs are never saved.
    for (int* count : {&coins, &adventureCoins, &lives, &ShopKills, &MetaXP, &XP, &XPLevel, &perfectStages}) {
        *count = std::max(*count, 0);
    }
    MergeItems(playerMatchProfileData.m_lootItems);
}

// The search starts at the front and InsertData appends, so two texts under one identifier come
// out in the order they went in, and a third call gives nullopt.
std::optional<std::string> MatchProfileData::GetData(std::string_view uuid) {
    const auto blob = std::ranges::find(persistData, StableHash(uuid), &JsonUUIDPersistData::key);
    if (blob == persistData.end()) return std::nullopt;
    // The text is moved out before the erase, which destroys the element and invalidates the
    // iterator.
    std::string json = std::move(blob->jsonData);
    persistData.erase(blob);
    return json;
}

void MatchProfileData::InsertData(std::string_view uuid, std::string json) {
    persistData.push_back({StableHash(uuid), std::move(json)});
}

int StableHash(std::string_view utf8) {
    // A path is the standard library's one converter between the encodings that is not deprecated.
    const std::u16string units = std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u16string();
    // The halves are unsigned because the products overflow and have to wrap modulo 2^32; signed
    // overflow would be undefined.
    std::array<std::uint32_t, 2> halves{5381, 5381};
    // Units at even positions go into the first half and those at odd positions into the second,
    // and a zero unit ends the text. For "ab", 5381 * 33 = 177573, and the halves become 177573 ^
    // 97 = 177604 and 177573 ^ 98 = 177607.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    // The sum wraps as well, and the cast keeps its 32 bits, so a key can be negative.
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

} // namespace vx::game
