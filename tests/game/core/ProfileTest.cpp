/*
 * Checks what the profile store writes to disk and what it makes of the files it finds there:
 * whole, damaged, out of range or cut off by a kill. The store keeps a record in memory once
 * loaded, so a test that plants a file must launch the game again before it loads. A record that
 * cannot be read is moved aside and replaced by defaults, with one notice for the player; a
 * readable one with odd values is repaired in silence. Further tests cover saves that fail,
 * resource limits, the energy deadline and the data blobs of a run.
 */
#include "engine/scene/Random.h"
#include "game/core/audio/AudioService.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/core/profile/SettingsRecords.h"
#include "support/GameTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace vx::game {
namespace {

using namespace std::chrono_literals;

class ProfileTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static PlayerProfileService& Store() { return GetService<PlayerProfileService>(); }
    static PlayerProfileData& Profile() { return Store().Load<PlayerProfileData>(); }
    static std::string FileOf(std::string_view type) {
        return fmt::format("Quillmoor/Player Profile/{}.Default.json", type);
    }
    std::string TextOf(std::string_view type) const { return ReadFile(data.Path() / FileOf(type)); }

    // Joins the member names in file order with a space after each, the last one included.
    // Comparing the strings thus checks names, number and order at once, and expected lists must
    // end in a space.
    std::string MembersOf(std::string_view type) const {
        const Node record = Node::Parse(TextOf(type), "record");
        std::string names;
        for (const auto& [name, value] : record.Members()) names += fmt::format("{} ", name);
        return names;
    }

    // Writes the file first and launches afterwards, because a game that is already running may
    // hold the record in memory and would not look at the new text.
    void RelaunchWith(std::string_view type, std::string_view text) {
        data.Write(FileOf(type), text);
        Launch();
    }
};

TEST_F(ProfileTest, FilesKeepTheirPathsMembersAndOrder) {
    // These names are the file format, odd spellings included. A field renamed in the code would
    // no longer find its value in a file that a player already has.
    const std::string profileMembers =
        "m_energy m_coins m_gems m_ftueCompleted m_numAdventuresCompleted m_numGameModesPlayed m_dungeonSelectedID "
        "m_playerXP m_playerLevel m_playerBodyType m_showGameTimer m_name m_energyDeadline m_cameraPreset "
        "m_skillSelectioMode m_gameMode m_leftHandedMode m_hapticEnabled m_dungeonSeed m_unlockAllItems "
        "m_outerDeadzone "
        "m_innerDeadzone m_controllerSensitivity m_use3DRadial m_unlockFPS m_showControlDebugInfo "
        "m_startPaidFor ";
    Profile();
    // Loading hands out defaults but creates no file; a record exists once it has been saved.
    EXPECT_FALSE(Store().Exists<PlayerProfileData>());

    Store().Save<PlayerProfileData>();
    Store().Save<PostMatchPlayerProfileData>();
    Store().Save<MatchProfileData>();
    EXPECT_EQ(MembersOf("PlayerProfileData"), profileMembers);
    // The result record starts with all members of the player profile and appends its own, so a
    // field added to the profile shows up here too.
    EXPECT_EQ(MembersOf("PostMatchPlayerProfileData"),
              profileMembers + "WinningTeam MetaXP XP XPLevel PerfectStages ReachedZoneName Loot HoldsLoot Account ");
    EXPECT_EQ(MembersOf("MatchProfileData"),
              "seed coins adventureCoins lives ShopKills MetaXP XP XPLevel perfectStages "
              "enemyZoneID zoneID gameDefinitionKey matchMode playerMatchProfileData persistData ");
}

TEST_F(ProfileTest, ADamagedFileIsMovedAside) {
    // The closing brace is missing, as if the writing had been cut short. The value before the gap
    // is not rescued: coins come out as 0.
    RelaunchWith("PlayerProfileData", R"({"m_coins": 90)");
    EXPECT_EQ(Profile().m_coins, 0);
    Store().Save(Profile());
    RelaunchWith("PlayerProfileData", "");
    Profile();
    // An empty file counts as damaged as well. The first damaged copy must still be there with its
    // text after this second mishap.
    EXPECT_EQ(ReadFile(data.Path() / (FileOf("PlayerProfileData") + ".damaged1")), R"({"m_coins": 90)");
}

// Read as defaults, it would be a won run.
TEST_F(ProfileTest, ADamagedResultIsNoResult) {
    data.Write(FileOf("PostMatchPlayerProfileData"), R"({"WinningTeam": 0, "m_coins": 90)");
    Launch("Home");
    StepSeconds(1);
    EXPECT_EQ(Do("state")["screen"].Text(), "HomeScreen");
    EXPECT_FALSE(Store().Exists<PostMatchPlayerProfileData>());
}

TEST_F(ProfileTest, ValuesOutOfRangeAreRepairedAndTheRestLoads) {
    // Energy is cut to 25, 5000.0 passes as a whole number, the short array is filled up with
    // zeros and the negative level becomes 0. Dungeon 8 does not exist among 3, so index 0 is
    // used. The date is not in the form the game writes and leaves no time on the deadline. The
    // unknown member is ignored.
    RelaunchWith("PlayerProfileData", R"({"m_energy": 900, "m_coins": 5000.0, "m_gems": 7, "m_numGameModesPlayed": [4],
        "m_playerLevel": -3, "m_dungeonSelectedID": 8, "unknown": "1",
        "m_energyDeadline": {"m_dateString": "26.12.2099 10:00:00", "m_hasExpired": false}})");
    EXPECT_EQ(Profile().m_energy, 25);
    EXPECT_EQ(Profile().m_coins, 5000);
    EXPECT_EQ(Profile().m_gems, 7);
    EXPECT_EQ(Profile().m_numGameModesPlayed, (std::vector{4, 0, 0}));
    EXPECT_EQ(Profile().m_playerLevel, 0);
    EXPECT_EQ(Profile().DungeonIndex(3), 0);
    EXPECT_EQ(Profile().m_energyDeadline.TimeLeft(), 0s);
    // Repairs are not damage, so the player is told nothing.
    EXPECT_EQ(Store().TakeNotice(), std::nullopt);

    RelaunchWith("NotificationModel", R"({"m_notificationStates": [false, true]})");
    EXPECT_TRUE(GetService<NotificationService>().GetState(NotificationId::FTUECompleted));
    EXPECT_FALSE(GetService<NotificationService>().GetState(NotificationId::OutrunModeUnlocked));

    // A purchase noted with a price below nothing would pay the player when it is settled.
    RelaunchWith("TalentProfileData", R"({"m_purchase": {"open": true, "coinsBefore": 5000, "price": -1000000}})");
    EXPECT_EQ(Store().Load<TalentProfileData>().m_purchase.price, 0);
}

// Read as defaults and saved, such a record would take the place of what the player had, without a word.
TEST_F(ProfileTest, ARecordWithAFieldThatCannotBeReadIsDamaged) {
    // Each text is valid JSON, yet something in it cannot be taken over: a string for a number,
    // 3000000000 beyond the largest int of 2147483647, a fraction, a number for a bool, an unknown
    // game mode, a string inside an array. In the last two no known member is found at the top
    // level, which also counts as damage, unlike an unknown member beside known ones.
    for (const char* text :
         {R"({"m_coins": "5000"})", R"({"m_coins": 3000000000})", R"({"m_coins": 5000.7})",
          R"({"m_ftueCompleted": 1, "m_coins": 5000})", R"({"m_gameMode": 17})",
          R"({"m_numGameModesPlayed": [1, "2"]})", R"({"coins": 5000})", R"({"a": {"b": {"m_coins": 5000}}})"}) {
        SCOPED_TRACE(text);
        // Clears what the previous round left behind, so the copy is numbered 1 again in each
        // round.
        remove_all(data.Path() / "Quillmoor");
        data.Write(FileOf("InventoryProfileData"), text);
        RelaunchWith("PlayerProfileData", text);
        EXPECT_EQ(Profile().m_coins, 0);
        EXPECT_FALSE(Profile().m_ftueCompleted);
        EXPECT_EQ(ReadFile(data.Path() / (FileOf("PlayerProfileData") + ".damaged1")), text);
        // However many records are damaged, the player hears of it once.
        EXPECT_EQ(Store().Load<InventoryProfileData>().m_items.size(), 1);
        EXPECT_EQ(ReadFile(data.Path() / (FileOf("InventoryProfileData") + ".damaged1")), text);
        // Two records were damaged by now but one notice covers both. Taking it empties it, and
        // loading a further record brings none back.
        const std::optional<std::string> notice = Store().TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_THAT(*notice, testing::HasSubstr(".damaged"));
        Store().Load<MatchProfileData>();
        EXPECT_EQ(Store().TakeNotice(), std::nullopt);
    }
}

// A record of the test's own that nothing in the game loads or saves, so the listener below hears
// the test's readings and no others.
struct ScratchRecord : IPlayerProfileData {
    static void Describe(TypeBuilder<ScratchRecord>& type) { type.Field("m_value", &ScratchRecord::m_value); }
    int m_value = 0;
};

static_assert(IPlayerProfileService<PlayerProfileService, ScratchRecord>);

TEST_F(ProfileTest, ALoadedListenerHearsEachReadingOfItsRecordButNotTheCache) {
    Store().Load<ScratchRecord>().m_value = 7;
    Store().Save<ScratchRecord>();
    Launch();
    Tracked listener;
    std::vector<int> heard;
    Store().AddLoadedListener<ScratchRecord>(&listener,
                                             [&](ScratchRecord& record) { heard.push_back(record.m_value); });
    // The first load reads the file and reports 7; the second is served from memory and stays
    // silent. Delete drops the file and the copy in memory, so the next load reports a default 0.
    // After the listener is removed, the last reading goes unheard.
    Store().Load<ScratchRecord>();
    Store().Load<ScratchRecord>();
    Store().Delete<ScratchRecord>();
    Store().Load<ScratchRecord>();
    Store().RemoveLoadedListener<ScratchRecord>(&listener);
    Store().Delete<ScratchRecord>();
    Store().Load<ScratchRecord>();
    EXPECT_EQ(heard, (std::vector{7, 0}));
}

TEST_F(ProfileTest, ServicesDoNotBringWipedDataBack) {
    auto& audio = GetService<AudioService>();
    auto& badges = GetService<NotificationService>();
    audio.SetMusicEnabled(false);
    badges.SetState(NotificationId::ShopUnlocked, true);

    // The services are still running and remember music off and the shop unlocked. Their next save
    // must not write these old values back, so after the relaunch music is on again while the
    // effects, switched off after the wipe, stay off.
    PlayerProfileService::DeleteDirectoryStatic();
    EXPECT_FALSE(std::filesystem::exists(PlayerProfileService::DirectoryPath()));
    audio.SetSoundFxEnabled(false);
    badges.SetState(NotificationId::TalentsUnlocked, true);

    Launch();
    EXPECT_TRUE(GetService<AudioService>().MusicEnabled());
    EXPECT_FALSE(GetService<AudioService>().SoundFxEnabled());
    EXPECT_FALSE(GetService<NotificationService>().GetState(NotificationId::ShopUnlocked));
}

TEST_F(ProfileTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    Store().Save(Profile());
    const std::string before = TextOf("PlayerProfileData");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit to 100 bytes and keeps the hard one, since an ordinary process could
    // not raise that again. The record is longer than this, so writing it fails as it would on a
    // full disk.
    const rlimit tiny{100, limit.rlim_max};
    // The default action of this signal ends the process. Ignored, it lets the write return an
    // error, which the store can then handle.
    std::signal(SIGXFSZ, SIG_IGN);
    Profile().m_coins = 5;
    setrlimit(RLIMIT_FSIZE, &tiny);
    // Announces the two errors that the failing saves report.
    errors.expected = 2;
    EXPECT_FALSE(Store().Save(Profile()));
    EXPECT_FALSE(Store().Save(Profile()));
    // The limit holds for the whole process, so it is lifted before anything else needs to write.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(TextOf("PlayerProfileData"), before);
    const std::optional<std::string> notice = Store().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_THAT(*notice, testing::HasSubstr("cannot be saved: disk full"));
    // Two saves failed, but the player hears of it once.
    EXPECT_EQ(Store().TakeNotice(), std::nullopt);
}

TEST_F(ProfileTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
    Store().Save(Profile());
    RandomSequence random(7);
    int mostSaves = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string before = TextOf("PlayerProfileData");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop; the kill ends it. It starts with the parent's profile,
        // so its coins count the saves of this round. Gems are set to the same number, and a
        // record mixed from two saves would show as a difference between them.
        while (saver == 0) {
            Profile().m_gems = ++Profile().m_coins;
            Store().Save(Profile());
        }
        // However busy the machine is, the kill must fall among the saves and not before them.
        while (TextOf("PlayerProfileData") == before) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so nothing writes any more when the file is read.
        waitpid(saver, nullptr, 0);

        // Read into a fresh object straight from the text, since the parent's store still holds
        // its own copy in memory.
        PlayerProfileData stored;
        ASSERT_TRUE(FromJson(TextOf("PlayerProfileData"), stored));
        ASSERT_EQ(stored.m_coins, stored.m_gems);
        mostSaves = std::max(mostSaves, stored.m_coins);
    }
    EXPECT_GT(mostSaves, 0);
}

TEST_F(ProfileTest, ResourcesStayInRange) {
    struct Case {
        ResourceType type;
        int from, change, to;
        bool accepted;
    };
    // A gain beyond the limit is accepted and cut: 20 + 10 energy gives 25, and INT_MAX - 1 coins
    // plus 9 give INT_MAX without overflowing. A cost that exceeds the stock is refused and
    // changes nothing: 3 - 5 leaves 3.
    for (const Case& c :
         {Case{ResourceType::Energy, 20, 10, 25, true}, Case{ResourceType::Energy, 3, -5, 3, false},
          Case{ResourceType::Coins, 4, -5, 4, false}, Case{ResourceType::Coins, INT_MAX - 1, 9, INT_MAX, true}}) {
        PlayerProfileData profile;
        profile.m_energy = profile.m_coins = c.from;
        EXPECT_EQ(profile.TryAdjustResource(c.type, c.change), c.accepted);
        EXPECT_EQ(profile.GetResource(c.type), c.to);
    }
}

TEST_F(ProfileTest, TheEnergyDeadlineIsSavedInUtcAndRunsOut) {
    // Two minutes before midnight, so the deadline five minutes later falls on the next day: 00:03
    // on 5 March, written month first as 03/05/2031.
    const Time::WallTime start = std::chrono::sys_days(2031y / 3 / 4) + 23h + 58min;
    Time::SetWallClock([&] { return start; });
    // One below the full 25, so there is energy left to wait for.
    Profile().m_energy = 24;
    Profile().SetEnergyDeadline();
    Store().Save(Profile());
    EXPECT_NE(TextOf("PlayerProfileData").find("03/05/2031 00:03:00"), std::string::npos);

    PlayerProfileData loaded;
    ASSERT_TRUE(FromJson(TextOf("PlayerProfileData"), loaded));
    loaded.Repair();
    Deadline& deadline = loaded.m_energyDeadline;
    // 175 of the 300 seconds have passed. The remaining 125 read "2m 05", with the seconds padded
    // to two digits.
    Time::SetWallClock([&] { return start + 175s; });
    deadline.Update();
    EXPECT_EQ(deadline.TimeTextMmSs(), "2m 05");
    // Exactly at the deadline it already counts as expired.
    Time::SetWallClock([&] { return start + 300s; });
    deadline.Update();
    EXPECT_TRUE(deadline.HasExpired());
}

TEST(MatchProfileDataTest, BlobsAreReadOnceUnderAStableHash) {
    // Fixed numbers, because the hash has to come out the same on any platform and in any run,
    // which std::hash does not promise.
    EXPECT_EQ(StableHash("abc"), 1099313834);
    EXPECT_EQ(StableHash(""), 371857150);

    MatchProfileData run;
    // Two blobs share a name and are handed out in the order they went in, each one time; after
    // that there is none. The other name, which contains a letter outside ASCII, is not disturbed
    // by this.
    run.InsertData("Zone", "first");
    run.InsertData("Tür", "other");
    run.InsertData("Zone", "second");
    EXPECT_EQ(run.GetData("Zone"), "first");
    EXPECT_EQ(run.GetData("Zone"), "second");
    EXPECT_EQ(run.GetData("Zone"), std::nullopt);
    EXPECT_EQ(run.GetData("Tür"), "other");
}

} // namespace
} // namespace vx::game
