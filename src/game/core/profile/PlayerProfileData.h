#pragma once

#include "game/core/profile/Deadline.h"
#include "game/core/profile/IPlayerProfileData.h"
#include "game/core/profile/InventoryData.h"
#include "game/core/profile/ResourceType.h"

namespace vx::game {

// The player's resources, progress and settings.
struct PlayerProfileData : IPlayerProfileData {
    static constexpr int MAX_ENERGY = 25;
    static constexpr int ENERGY_COST = 5;
    static constexpr int NUM_SECONDS_PER_ENERGY = 300;
    static constexpr int NUM_ADVENTURES_BOTTOM_BAR_UNLOCK = 1;
    static constexpr int NUM_ADVENTURES_UNLOCK_TALENTS = 2;
    static constexpr int NUM_GAME_MODES = 3;
    static constexpr int FTUE_SPECIAL_ABILITY_LEVEL_NUMBER = 3;
    static constexpr int PLAYER_LEVEL_UNLOCK_ALL_TALENTS = 3;

    enum class CameraSettings { Perspective, Traditional };
    enum class SKILL_SELECTION_MODE { SKILL_CHOICES, SINGLE_POWERUPS };
    enum class GameMode { Solo, Pairs, Trio }; // one less than the number of players

    static void Describe(TypeBuilder<PlayerProfileData>& type);
    void Repair() override;

    int GetResource(ResourceType type) const;
    // Adds a signed amount. Refuses to go below zero; energy stops at its maximum.
    bool TryAdjustResource(ResourceType type, int amount);
    bool CanAffordResource(ResourceType type, int amount) const;
    // Starts the wait for the next energy point, or ends it when energy is full.
    void SetEnergyDeadline();

    int GetNumGameModePlayed(int index) const { return m_numGameModesPlayed.at(index); }
    void IncreaseNumGameModePlayed(int index);

    // Stored indices as they apply to a table of `count` entries, which the record knows nothing about.
    int DungeonIndex(int count) const { return m_dungeonSelectedID < count ? std::max(m_dungeonSelectedID, 0) : 0; }
    int BodyTypeIndex(int count) const { return m_playerBodyType < count ? std::max(m_playerBodyType, 0) : 0; }
    int LevelIndex(int count) const { return std::max(std::min(m_playerLevel, count - 1), 0); }

    int m_energy = MAX_ENERGY;
    int m_coins = 0;
    int m_gems = 0;
    bool m_ftueCompleted = false;
    int m_numAdventuresCompleted = 0;
    std::vector<int> m_numGameModesPlayed = std::vector<int>(NUM_GAME_MODES);
    int m_dungeonSelectedID = 0;
    int m_playerXP = 0;
    int m_playerLevel = 0;
    int m_playerBodyType = 0;
    bool m_showGameTimer = false;
    std::string m_name = "Player";
    Deadline m_energyDeadline;
    CameraSettings m_cameraPreset = CameraSettings::Perspective;
    SKILL_SELECTION_MODE m_skillSelectioMode = SKILL_SELECTION_MODE::SINGLE_POWERUPS;
    GameMode m_gameMode = GameMode::Solo;
    bool m_leftHandedMode = false;
    bool m_hapticEnabled = true;
    int m_dungeonSeed = 0;
    bool m_unlockAllItems = false;
    float m_outerDeadzone = 0.5f;
    float m_innerDeadzone = 0;
    float m_controllerSensitivity = 1;
    bool m_use3DRadial = true;
    bool m_unlockFPS = false;
    bool m_showControlDebugInfo = false;
    // Energy was paid for a run that has not begun yet (PaidStart.h).
    bool m_startPaidFor = false;
};

// What the player had before a run was banked, and what the run is worth. See BankRun.
struct RunAccount {
    static void Describe(TypeBuilder<RunAccount>& type);

    bool opened = false;
    int adventuresBefore = 0;
    int levelBefore = 0;
    int xpBefore = 0;
    int xpGained = 0;
    int thiefBonus = 0;
    std::vector<int> itemsBefore; // how many were owned of each item of the run's loot list
};

// The result of the last match, from its end until the results screen is dismissed. Its m_coins are the run's. It holds
// all that the results screen banks, so that one write settles the run: a result and a loot list written one after the
// other could be parted by a kill.
struct PostMatchPlayerProfileData : PlayerProfileData {
    static void Describe(TypeBuilder<PostMatchPlayerProfileData>& type);
    void Repair() override;

    int WinningTeam = 0;
    int MetaXP = 0;
    int XP = 0;
    int XPLevel = 0;
    int PerfectStages = 0;
    std::string ReachedZoneName;
    std::vector<InventoryData> Loot; // the saved run's loot list, as it was then; none for a quit run
    bool HoldsLoot = false;          // false in a result written before the loot list moved here
    RunAccount Account;
};

struct PlayerStatsEndGame {
    int slotIndex = 0;
    int numKills = 0;
    float totalDamageDealt = 0;
};

} // namespace vx::game
