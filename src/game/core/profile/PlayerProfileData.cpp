/*
 * Keeps the player's record and the result of the last match within their rules: resources that
 * are earned and spent, the wait for energy, counts of games played, and repair after a read. The
 * resource methods reach their field through AmountOf, which ties each type to its member in one
 * place. Changes stay in memory until the caller saves the record. TryAdjustResource leaves the
 * energy deadline alone, so a caller that changes energy has to see to it, as RefundUnbegunStart
 * does when energy is full again.
 */
#include "game/core/profile/PlayerProfileData.h"

#include "engine/base/Describe.h"
#include "game/core/blocks/ValueMath.h"

namespace vx::game {
namespace {

// Gives a pointer to a member rather than a value, so that one lookup serves both reading and
// writing.
int PlayerProfileData::*AmountOf(ResourceType type) {
    switch (type) {
    case ResourceType::Coins: return &PlayerProfileData::m_coins;
    case ResourceType::Energy: return &PlayerProfileData::m_energy;
    case ResourceType::Gems: return &PlayerProfileData::m_gems;
    }
    // Reached by a value outside the cases above, such as one cast from a number; callers test for
    // null before they use the result.
    return nullptr;
}

} // namespace

void PlayerProfileData::Describe(TypeBuilder<PlayerProfileData>& type) {
    type.Field("m_energy", &PlayerProfileData::m_energy)
        .Field("m_coins", &PlayerProfileData::m_coins)
        .Field("m_gems", &PlayerProfileData::m_gems)
        .Field("m_ftueCompleted", &PlayerProfileData::m_ftueCompleted)
        .Field("m_numAdventuresCompleted", &PlayerProfileData::m_numAdventuresCompleted)
        .Field("m_numGameModesPlayed", &PlayerProfileData::m_numGameModesPlayed)
        .Field("m_dungeonSelectedID", &PlayerProfileData::m_dungeonSelectedID)
        .Field("m_playerXP", &PlayerProfileData::m_playerXP)
        .Field("m_playerLevel", &PlayerProfileData::m_playerLevel)
        .Field("m_playerBodyType", &PlayerProfileData::m_playerBodyType)
        .Field("m_showGameTimer", &PlayerProfileData::m_showGameTimer)
        .Field("m_name", &PlayerProfileData::m_name)
        .Field("m_energyDeadline", &PlayerProfileData::m_energyDeadline)
        .Field("m_cameraPreset", &PlayerProfileData::m_cameraPreset)
        .Field("m_skillSelectioMode", &PlayerProfileData::m_skillSelectioMode)
        .Field("m_gameMode", &PlayerProfileData::m_gameMode)
        .Field("m_leftHandedMode", &PlayerProfileData::m_leftHandedMode)
        .Field("m_hapticEnabled", &PlayerProfileData::m_hapticEnabled)
        .Field("m_dungeonSeed", &PlayerProfileData::m_dungeonSeed)
        .Field("m_unlockAllItems", &PlayerProfileData::m_unlockAllItems)
        .Field("m_outerDeadzone", &PlayerProfileData::m_outerDeadzone)
        .Field("m_innerDeadzone", &PlayerProfileData::m_innerDeadzone)
        .Field("m_controllerSensitivity", &PlayerProfileData::m_controllerSensitivity)
        .Field("m_use3DRadial", &PlayerProfileData::m_use3DRadial)
        .Field("m_unlockFPS", &PlayerProfileData::m_unlockFPS)
        .Field("m_showControlDebugInfo", &PlayerProfileData::m_showControlDebugInfo)
        .Field("m_startPaidFor", &PlayerProfileData::m_startPaidFor);
}

void PlayerProfileData::Repair() {
    m_energy = std::clamp(m_energy, 0, MAX_ENERGY);
    // A deadline further off than a refill takes would hold the energy back for as long.
    m_energyDeadline.Limit(std::chrono::seconds(NUM_SECONDS_PER_ENERGY));
    // The outer zone comes first because it is the upper bound of the inner one, and std::clamp
    // needs its bounds in order. An outer zone of 1.4 and an inner one of 1.2 both become 1.
    m_outerDeadzone = std::clamp(m_outerDeadzone, 0.f, 1.f);
    m_innerDeadzone = std::clamp(m_innerDeadzone, 0.f, m_outerDeadzone);
    // A list shorter than the number of modes is filled up with zeros, so {4} becomes {4, 0, 0}; a
    // longer one is kept.
    if (m_numGameModesPlayed.size() < NUM_GAME_MODES) m_numGameModesPlayed.resize(NUM_GAME_MODES);
    // For the stored indices this sets just the lower bound. DungeonIndex, BodyTypeIndex and
    // LevelIndex apply the upper one, which depends on the table in use.
    for (int* count : {&m_coins, &m_gems, &m_numAdventuresCompleted, &m_dungeonSelectedID, &m_playerXP, &m_playerLevel,
                       &m_playerBodyType}) {
        *count = std::max(*count, 0);
    }
}

// An unknown type gives -1. TryAdjustResource and CanAffordResource do not rely on that and test
// AmountOf themselves.
int PlayerProfileData::GetResource(ResourceType type) const { return AmountOf(type) ? this->*AmountOf(type) : -1; }

bool PlayerProfileData::TryAdjustResource(ResourceType type, int amount) {
    const int sum = SaturatingAdd(GetResource(type), amount);
    // The type is tested as well as the sum, because the -1 of an unknown type plus 5 would pass
    // as 4. A refusal changes nothing: 3 energy less 5 gives -2, and 3 stays stored.
    if (!AmountOf(type) || sum < 0) return false;
    // Energy above the maximum is cut off and still counts as success: 23 plus 5 is stored as 25.
    this->*AmountOf(type) = type == ResourceType::Energy ? std::min(sum, MAX_ENERGY) : sum;
    return true;
}

// Without the test of the type, the -1 of an unknown one would seem to cover an amount of -1 or
// less.
bool PlayerProfileData::CanAffordResource(ResourceType type, int amount) const {
    return AmountOf(type) && GetResource(type) >= amount;
}

void PlayerProfileData::SetEnergyDeadline() {
    if (m_energy >= MAX_ENERGY) return m_energyDeadline.Skip();
    // The old deadline is replaced whole before the new wait of 300 seconds is set, so a call in
    // the middle of a wait starts it over.
    m_energyDeadline = {};
    m_energyDeadline.ResetFromNow(std::chrono::seconds(NUM_SECONDS_PER_ENERGY));
}

// An index outside the list makes at() throw std::out_of_range, and no count changes.
void PlayerProfileData::IncreaseNumGameModePlayed(int index) {
    m_numGameModesPlayed.at(index) = SaturatingAdd(GetNumGameModePlayed(index), 1);
}

// Stored inside the match result as its Account, so it reaches the disk in the same write as the
// loot.
void RunAccount::Describe(TypeBuilder<RunAccount>& type) {
    type.Field("opened", &RunAccount::opened)
        .Field("adventuresBefore", &RunAccount::adventuresBefore)
        .Field("levelBefore", &RunAccount::levelBefore)
        .Field("xpBefore", &RunAccount::xpBefore)
        .Field("xpGained", &RunAccount::xpGained)
        .Field("thiefBonus", &RunAccount::thiefBonus)
        .Field("itemsBefore", &RunAccount::itemsBefore);
}

// Base brings in what PlayerProfileData describes, so just the result's own fields are listed
// here.
void PostMatchPlayerProfileData::Describe(TypeBuilder<PostMatchPlayerProfileData>& type) {
    type.Base<PlayerProfileData>()
        .Field("WinningTeam", &PostMatchPlayerProfileData::WinningTeam)
        .Field("MetaXP", &PostMatchPlayerProfileData::MetaXP)
        .Field("XP", &PostMatchPlayerProfileData::XP)
        .Field("XPLevel", &PostMatchPlayerProfileData::XPLevel)
        .Field("PerfectStages", &PostMatchPlayerProfileData::PerfectStages)
        .Field("ReachedZoneName", &PostMatchPlayerProfileData::ReachedZoneName)
        .Field("Loot", &PostMatchPlayerProfileData::Loot)
        .Field("HoldsLoot", &PostMatchPlayerProfileData::HoldsLoot)
        .Field("Account", &PostMatchPlayerProfileData::Account);
}

void PostMatchPlayerProfileData::Repair() {
    // This override replaces the inherited one, so the base has to be called for the run's coins,
    // which live in the base part, to be repaired too.
    PlayerProfileData::Repair();
    for (int* count : {&MetaXP, &XP, &XPLevel, &PerfectStages}) *count = std::max(*count, 0);
    MergeItems(Loot);
}

} // namespace vx::game
