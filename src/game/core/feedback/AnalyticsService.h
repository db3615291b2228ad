#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/profile/PlayerProfileData.h"

#include <filesystem>

namespace vx::game {

// The game's analytics events. They are appended to a file in the data folder, a JSON line each; a full one is kept as
// the previous file and a new one begun. Nothing leaves the device, and a failure to write never reaches the caller.
class AnalyticsService : public System {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

    static std::filesystem::path File();
    static std::filesystem::path PreviousFile();
    // Checks that events can be stored and, after a moment, reports the login.
    static Routine StartUp();

    // Nothing to do: crashes are reported nowhere, as nothing leaves the device.
    static void EnableCrashReporting() {}
    static void LoginEvent();
    static void FtueEvent(std::string_view eventTag);
    static void UseSpecialEvent(std::string_view zoneLevel);
    static void TalentUpgradeEvent(std::string_view talent, int newLevel, int cost);
    static void PickupEvent(std::string_view item);
    static void RefillEnergyEvent(int currentEnergy);
    static void XpChangedEvent(int newXp);
    static void LevelUpEvent(int newLevel);
    static void WeaponEquipEvent(std::string_view itemKey);
    static void DungeonStartEvent(const std::string& dungeon, std::string_view weapon,
                                  PlayerProfileData::GameMode gameMode, float playerHp);
    // Sends nothing for a dungeon whose start was not reported.
    static void DungeonEndEvent(const std::string& dungeon, std::string_view zoneLevel, float playerHp);
    // With the name of the reason that the player was destroyed for.
    static void DungeonEndKilled(std::string_view dungeon, std::string_view zoneLevel, std::string_view reason);

private:
    struct DungeonData {
        Time::WallTime startTime;
        float startHp;
    };

    std::map<std::string, DungeonData> m_dungeons;
};

// Lets the tutorial's event lists report its steps.
class AnalyticsEventTrigger : public Component {
public:
    static void Describe(TypeBuilder<AnalyticsEventTrigger>& type);

    void SendFtueEvent() { AnalyticsService::FtueEvent(m_eventName); }

private:
    std::string m_eventName;
};

} // namespace vx::game
