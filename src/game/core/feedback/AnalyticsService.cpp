/*
 * Writes each reported event as one line of JSON to a local log. The event methods choose a name
 * and parameters, and Send adds the time, makes room and appends the line. StartUp creates the
 * folder that the lines go to, so it belongs before the first event. DungeonEndEvent also depends
 * on DungeonStartEvent, which leaves the start time and health in the service's map under the
 * dungeon's name.
 */
#include "game/core/feedback/AnalyticsService.h"

#include "engine/base/Describe.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"

#include <fstream>

namespace vx::game {
namespace {

constexpr float LOGIN_DELAY = 0.5f;

void Send(std::string_view event, const Json& parameters = Json::Object()) {
    const auto time = std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count();
    const std::string line =
        Json::Object().Set("event", event).Set("time", time).Set("parameters", parameters).Dump() + "\n";

    // A full file makes way for a new one, and is kept as the one before.
    const std::filesystem::path file = AnalyticsService::File();
    std::error_code missing;
    // The new line counts too: at 262,100 bytes a 44-byte line still fits the limit of 262,144
    // exactly, while a 45-byte line moves the file away first. With no file yet, the size query
    // fails and there is nothing to move.
    if (const std::uintmax_t size = file_size(file, missing);
        !missing && size + line.size() > AnalyticsService::MAX_FILE_BYTES) {
        std::error_code ignored; // a file that cannot be moved grows on
        // Replaces the earlier previous file, so no more than two are kept.
        rename(file, AnalyticsService::PreviousFile(), ignored);
    }
    // The stream lives for this one statement, so the file is flushed and closed before the next
    // event. A stream that fails to open throws nothing, and the line is lost.
    std::ofstream(file, std::ios::app) << line;
}

} // namespace

std::filesystem::path AnalyticsService::File() { return Device::Current().dataFolder / "analytics.jsonl"; }

std::filesystem::path AnalyticsService::PreviousFile() { return Device::Current().dataFolder / "analytics.1.jsonl"; }

Routine AnalyticsService::StartUp() {
    std::error_code status;
    create_directories(File().parent_path(), status);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (status) {
        LogError("The {} could not be initialized properly. Status: {}", "AnalyticsService", status.message());
        co_return;
    }
    EnableCrashReporting();
    co_await RealSeconds(LOGIN_DELAY);
    LoginEvent();
}

void AnalyticsService::LoginEvent() {
    for (const std::string_view event : {"game_login", "social_login", "attribution_login"}) Send(event);
}

void AnalyticsService::FtueEvent(std::string_view eventTag) { Send(fmt::format("ftue_{}", eventTag)); }

void AnalyticsService::UseSpecialEvent(std::string_view zoneLevel) {
    Send("use_special", Json::Object().Set("dungeon", Scenes::Current()).Set("zone_level", zoneLevel));
}

void AnalyticsService::TalentUpgradeEvent(std::string_view talent, int newLevel, int cost) {
    Send("talent_upgrade", Json::Object().Set("talent", talent).Set("level", newLevel).Set("cost", cost));
}

void AnalyticsService::PickupEvent(std::string_view item) { Send("pickup", Json::Object().Set("item", item)); }

void AnalyticsService::RefillEnergyEvent(int currentEnergy) {
    Send("refill_energy", Json::Object().Set("current_amount", currentEnergy));
}

void AnalyticsService::XpChangedEvent(int newXp) { Send("xp_changed", Json::Object().Set("xp", newXp)); }

void AnalyticsService::LevelUpEvent(int newLevel) { Send("level_up", Json::Object().Set("new_level", newLevel)); }

void AnalyticsService::WeaponEquipEvent(std::string_view itemKey) {
    Send("weapon_equip", Json::Object().Set("weapon", itemKey));
}

void AnalyticsService::DungeonStartEvent(const std::string& dungeon, std::string_view weapon,
                                         PlayerProfileData::GameMode gameMode, float playerHp) {
    // A second start under the same name replaces the first, so the end is measured from the
    // latest one.
    World::Get<AnalyticsService>().m_dungeons[dungeon] = {Time::UtcNow(), playerHp};
    Send("dungeon_start",
         Json::Object().Set("dungeon", dungeon).Set("game_mode", EnumName(gameMode)).Set("weapon", weapon));
}

void AnalyticsService::DungeonEndEvent(const std::string& dungeon, std::string_view zoneLevel, float playerHp) {
    const auto& dungeons = World::Get<AnalyticsService>().m_dungeons;
    const auto start = dungeons.find(dungeon);
    if (start == dungeons.end()) return LogWarning("the start of {} was never reported", dungeon);
    // Seconds with their fraction, by the wall clock: 90,500 milliseconds give 90.5. Setting the
    // clock during the run shifts the result.
    const std::chrono::duration<double> time = Time::UtcNow() - start->second.startTime;
    Send("dungeon_end", Json::Object()
                            .Set("dungeon", dungeon)
                            .Set("zone_level", zoneLevel)
                            .Set("time", time.count())
                            .Set("start_hp", start->second.startHp)
                            .Set("end_hp", playerHp));
}

void AnalyticsService::DungeonEndKilled(std::string_view dungeon, std::string_view zoneLevel, std::string_view reason) {
    Send("dungeon_end_death",
         Json::Object().Set("dungeon", dungeon).Set("zone_level", zoneLevel).Set("reason", reason));
}

void AnalyticsEventTrigger::Describe(TypeBuilder<AnalyticsEventTrigger>& type) {
    type.Field("EventName", &AnalyticsEventTrigger::m_eventName)
        .Method("SendFtueEvent", &AnalyticsEventTrigger::SendFtueEvent);
}

} // namespace vx::game
