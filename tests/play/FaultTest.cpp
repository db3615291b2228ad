#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Random.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/flow/GameService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"
#include "play/DriverProcess.h"
#include "play/PlayTest.h"
#include "support/ResidentMemory.h"

#include <numeric>
#include <regex>
#include <set>
#include <thread>
#include <unistd.h>

namespace vx::game {
namespace {

namespace fs = std::filesystem;

class FaultTest : public PlayTest {
protected:
    fs::path ProfileFolder() const { return data.Path() / "Quillmoor/Player Profile"; }

    std::map<fs::path, std::string> ProfileFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(ProfileFolder())) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path());
        }
        return files;
    }

    void RestoreProfile(const std::map<fs::path, std::string>& files) const {
        remove_all(ProfileFolder());
        for (const auto& [path, text] : files) data.Write(path, text);
    }

    // A game in a process of its own, which can be killed. The one in this process lets go of the folder first.
    DriverProcess Spawn(std::vector<std::string> arguments) {
        driver.reset();
        return DriverProcess(data.Path(), std::move(arguments));
    }

    // Root reads and writes whatever it likes, so a game that has to be kept from a file runs as nobody.
    DriverProcess SpawnWithoutRights(std::vector<std::string> arguments) {
        driver.reset();
        if (geteuid() != 0) return DriverProcess(data.Path(), std::move(arguments));
        constexpr uid_t NOBODY = 65534;
        EXPECT_EQ(lchown(data.Path().c_str(), NOBODY, NOBODY), 0);
        for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
            EXPECT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0);
        return DriverProcess(data.Path(), std::move(arguments),
                             {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }

    // Starts the game and takes whatever it offers, until the player can walk about in a dungeon.
    void ExpectToGetIntoADungeon() {
        Launch("Boot");
        StepSeconds(6);
        CloseTheProfileNotice();
        if (Scenes::Current() == "Home") {
            TapUntilHome();
            Profile().m_energy = PlayerProfileData::MAX_ENERGY;
            // The notice of a damaged file lies under the offer of the saved run, if there is one.
            for (const char* command :
                 {"tap RestoreButton", "tap CloseButton", "tap ModeTile0", "step 1", "tap PlayButton", "step 8"})
                driver->Execute(command);
        }
        const Node state = Do("state");
        EXPECT_FALSE(state["actors"].Items().empty() || state["covered"].Bool()) << driver->Execute("state").Dump();
    }

    // A record that could not be read, or a save that failed, is told of in a popup, which may wait for a transition
    // to open. There are two at most: one for reading and one for saving.
    void CloseTheProfileNotice() {
        for (int tries = 0; tries < 40 && HasText(Do("state"), "PROFILE"); ++tries) {
            if (!Node::Parse(driver->Execute("tap CloseButton").Dump(), "answer")["ok"].Bool()) StepSeconds(0.25);
        }
    }

    // Steps a game in a process of its own for that long, and closes each notice that comes up on the way. Gives the
    // text of each, in the order in which they were closed.
    static std::vector<std::string> NoticesOver(DriverProcess& game, double seconds) {
        const auto shown = [&] {
            std::multiset<std::string> texts;
            for (const Node& text : game.Ask("state")["texts"].Items())
                if (text.Text().find("progress") != std::string::npos) texts.insert(text.Text());
            return texts;
        };
        std::vector<std::string> notices;
        for (double time = 0; time < seconds; time += 0.25) {
            const std::multiset<std::string> before = shown();
            if (!before.empty() && game.Ask("tap CloseButton")["ok"].Bool()) {
                const std::multiset<std::string> after = shown();
                std::ranges::set_difference(before, after, std::back_inserter(notices));
            }
            game.Ask("step 0.25");
        }
        return notices;
    }

    // The same run each time, ended by `end` and cut short at another moment after it: each offers no run again and
    // banks what the one that was not cut short did, which won something.
    void ExpectNoKillAfterTheEndToLoseAnything(const std::function<void(DriverProcess&)>& end) {
        WriteVeteranProfile(1);
        const auto owned = [] {
            std::string items;
            for (const InventoryData& item : GetService<PlayerProfileService>().Load<InventoryProfileData>().m_items)
                items += fmt::format("{} {}, ", item.m_key, item.m_count);
            return std::pair(GetService<PlayerProfileService>().Load<PlayerProfileData>().m_coins, items);
        };
        const auto before = owned();
        driver.reset();
        const auto files = ProfileFiles();
        std::optional<std::pair<int, std::string>> reference;
        RandomSequence random(4);
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            RestoreProfile(files);
            {
                DriverProcess game = Spawn({"--scene", "", "--seed", "4"});
                for (const char* command : {"start LinearDungeon", "autoplay 25"}) game.Ask(command);
                end(game);
                if (reference) {
                    game.Ask(fmt::format("step {}", random.Range(0, 40) / 10.0));
                    game.Send("step 5");
                    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
                    game.Kill();
                } else {
                    game.Ask("step 8");
                }
            }
            Launch("Boot");
            ASSERT_TRUE(StepUntil(15, [&] { return Screen() == "LootRewardScreen"; }));
            Do("wait 10 GAME OVER");
            TapUntilHome();
            EXPECT_TRUE(Do("state")["dialogs"].Items().empty());
            if (!reference) reference = owned();
            EXPECT_GT(reference->first, before.first);
            EXPECT_EQ(owned(), *reference);
        }
    }

    static bool ShowsTextWith(const Node& state, std::string_view part) {
        return std::ranges::any_of(state["texts"].Items(),
                                   [&](const Node& shown) { return shown.Text().find(part) != std::string::npos; });
    }

    static bool HasText(const Node& state, std::string_view text) {
        return std::ranges::any_of(state["texts"].Items(), [&](const Node& shown) { return shown.Text() == text; });
    }
};

TEST_F(FaultTest, KilledAtAnyMomentOfARunItStartsAgainWithItsProfileWhole) {
    WriteVeteranProfile(0.5f);
    Profile().m_coins = 1234;
    GetService<PlayerProfileService>().Save(Profile());
    const auto before = ProfileFiles();
    RandomSequence random(1);
    for (int round = 0; round < 8; ++round) {
        RestoreProfile(before);
        DriverProcess game = Spawn({"--scene", "", "--seed", std::to_string(round)});
        game.Ask("start LinearDungeon");
        game.Ask(fmt::format("autoplay {}", random.Range(0, 120)));
        game.Send("autoplay 60");
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 100)));
        game.Kill();

        ExpectToGetIntoADungeon();
        EXPECT_GE(Profile().m_coins, 1234);
        EXPECT_EQ(Profile().m_playerLevel, 9);
    }
}

TEST_F(FaultTest, KilledAgainAndAgainOverItsResultsARunIsPaidOnce) {
    WriteVeteranProfile(1);
    Do("start LinearDungeon");
    Do("autoplay 5");
    ASSERT_TRUE(PlayToTheEnd());
    const auto unbanked = ProfileFiles();
    TapUntilHome();
    const auto banked = ProfileFiles();
    const auto earnings = [] {
        return std::tuple(Profile().m_coins, Profile().m_playerXP, Profile().m_playerLevel,
                          Profile().m_numAdventuresCompleted);
    };
    const auto paid = earnings();
    const fs::path items = ProfileFolder() / "InventoryProfileData.Default.json";

    RandomSequence random(2);
    for (int round = 0; round < 6; ++round) {
        RestoreProfile(unbanked);
        for (int kills = 0; kills < 3; ++kills) {
            DriverProcess game = Spawn({"--scene", "Home"});
            for (int taps = random.Range(0, 12); taps > 0 && game.Ask("state")["screen"].Text() != "HomeScreen";
                 --taps) {
                game.Ask(TapToGoOn(game.Ask("state")["screen"].Text()));
                game.Ask("step 0.7");
            }
            game.Send("step 3");
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
        }
        Launch("Home");
        TapUntilHome();
        EXPECT_EQ(earnings(), paid);
        EXPECT_EQ(ReadFile(items), banked.at(items));
    }
}

TEST_F(FaultTest, NoDamagedProfileFileKeepsThePlayerOut) {
    WriteVeteranProfile(1);
    Do("start LinearDungeon");
    Do("autoplay 40");
    driver->Quit();
    const auto midRun = ProfileFiles();
    Launch("Home");
    for (const char* command : {"step 2", "tap RestoreButton", "wait 10 LinearDungeon"}) Do(command);
    PlayToTheEnd();
    const auto afterRun = ProfileFiles();

    const auto replacingNumbers = [](const char* with) {
        return [with](const std::string& text) { return std::regex_replace(text, std::regex(R"(: -?[0-9.]+)"), with); };
    };
    const std::function<std::string(const std::string&)> damages[]{
        [](const std::string& text) { return text.substr(0, text.size() / 2); },
        [](const std::string& text) {
            return std::regex_replace(text, std::regex(R"(: "[^"\n]*")"), R"(: "<\u0001")");
        },
        replacingNumbers(": 2147483647"),
        replacingNumbers(": -2147483648"),
        replacingNumbers(": [null]"),
    };
    for (const auto* files : {&midRun, &afterRun}) {
        for (const auto& [path, text] : *files) {
            for (const auto& damage : damages) {
                SCOPED_TRACE(path.filename().string() + ": " + damage(text).substr(0, 200));
                RestoreProfile(*files);
                WriteFile(path, damage(text));
                ExpectToGetIntoADungeon();
            }
        }
    }
}

// Permissions mean nothing to root, so a folder stands in the way of each file that a save writes first.
TEST_F(FaultTest, WhenNothingCanBeWrittenThatIsReportedAndTheOldFilesStay) {
    WriteVeteranProfile(1);
    const auto before = ProfileFiles();
    for (const char* record : {"PlayerProfileData", "PostMatchPlayerProfileData", "MatchProfileData",
                               "InventoryProfileData", "TalentProfileData", "NotificationModel"}) {
        data.Write(ProfileFolder() / fmt::format("{}.Default.json.tmp", record) / "in the way", "");
    }
    ExpectToGetIntoADungeon();
    PlayToTheEnd();
    TapUntilHome();
    EXPECT_EQ(ProfileFiles(), before);
    errors.expected = LoggedErrorCount() - errors.before;
    EXPECT_GT(errors.expected, 0);
}

// A plain file where the profile folder should be: nothing can be read or written, and the game says so once.
TEST_F(FaultTest, WithAFileInPlaceOfTheProfileFolderThePlayerIsToldOnceAndPlaysOn) {
    WriteVeteranProfile(1);
    driver.reset();
    remove_all(ProfileFolder());
    data.Write(ProfileFolder(), "not a folder");
    DriverProcess game = Spawn({});
    const std::vector<std::string> notices = NoticesOver(game, 12);
    ASSERT_EQ(notices.size(), 1) << testing::PrintToString(notices);
    EXPECT_THAT(notices[0], testing::HasSubstr("cannot be saved: folder blocked"));
    // A player the game does not know starts with the tutorial, and plays it.
    ASSERT_TRUE(game.Ask("wait 20 TEST_FTUE_Dungeon")["ok"].Bool());
    game.Ask("autoplay 20");
    const Node state = game.Ask("state");
    EXPECT_FALSE(state["actors"].Items().empty() || state["covered"].Bool());
    EXPECT_TRUE(NoticesOver(game, 2).empty());
    EXPECT_EQ(ReadFile(ProfileFolder()), "not a folder");
}

// Rooms are saved as they are entered, so the game offers a run that it lost in the middle from the room it was in.
TEST_F(FaultTest, KilledInMidRunTheGameOffersTheRunFromTheZoneItWasIn) {
    WriteVeteranProfile(1);
    int zone = 0;
    {
        DriverProcess game = Spawn({"--scene", "", "--seed", "5"});
        game.Ask("start LinearDungeon");
        for (int tries = 0; tries < 60 && zone < 2; ++tries) {
            game.Ask("autoplay 1");
            zone = game.Ask("state")["zone"].Integer();
        }
        ASSERT_GE(zone, 2);
    }
    Launch("Home");
    StepSeconds(2);
    EXPECT_TRUE(ShowsTextWith(Do("state"), fmt::format("Zone reached: {}\n", zone)));
    for (const char* command : {"tap RestoreButton", "wait 10 LinearDungeon", "step 4"}) Do(command);
    EXPECT_EQ(Do("state")["zone"].Integer(), zone);
}

// Energy is paid as PLAY is pressed, and the run is saved once the connecting screen, and the cancel on it, have gone
// behind the clouds. A kill at any moment between and after leaves the run to resume, paid for once, or else the
// energy where it was.
TEST_F(FaultTest, AKillAtAnyMomentOfAPaidStartLeavesTheRunToResumeOrTheEnergy) {
    WriteVeteranProfile(1);
    driver.reset();
    const auto before = ProfileFiles();
    const auto energyOnDisk = [this] {
        return Node::Parse(ReadFile(ProfileFolder() / "PlayerProfileData.Default.json"), "profile")["m_energy"]
            .Integer();
    };
    ASSERT_EQ(energyOnDisk(), PlayerProfileData::MAX_ENERGY);
    const int paid = PlayerProfileData::MAX_ENERGY - PlayerProfileData::ENERGY_COST;

    // Frames after the one in which the run began, which the first round finds and kills in; those before it are
    // negative, down to the frame of the press. Standing still, the player stays in the first zone.
    std::optional<int> begun;
    std::map<fs::path, std::string> begunRun;
    for (const int moment : {0, -1000, -40, -1, 1, 30, 600}) {
        SCOPED_TRACE(fmt::format("{} frames after the run began", moment));
        RestoreProfile(before);
        bool runOnDisk = false;
        {
            DriverProcess game = Spawn({"--scene", "Home", "--seed", "7"});
            ASSERT_TRUE(game.Ask("wait 10 SINGLE PLAYER")["ok"].Bool());
            game.Ask("step 1");
            ASSERT_TRUE(game.Ask("tap PlayButton")["ok"].Bool());
            for (int frame = 0;; ++frame) {
                const Node state = game.Ask("state");
                const bool behindTheClouds = state["scene"].Text() == "LinearDungeon" && state["screen"].Text().empty();
                if (!begun && behindTheClouds) begun = frame;
                // A busy machine may load the dungeon a frame later than the first round did: what is expected
                // follows what the game showed as it was killed.
                if (begun && frame == std::max(0, *begun + moment)) {
                    if (behindTheClouds) EXPECT_EQ(state["zone"].Integer(), 0);
                    runOnDisk = behindTheClouds;
                    break;
                }
                ASSERT_LT(frame, 1200) << "the run never began";
                game.Ask("step 0.0167");
            }
        } // killed
        if (moment == 0) begunRun = ProfileFiles();

        DriverProcess game = Spawn({"--scene", "Home"});
        game.Ask("step 3");
        EXPECT_EQ(HasText(game.Ask("state"), "RESUME RUN?"), runOnDisk);
        EXPECT_EQ(energyOnDisk(), runOnDisk ? paid : PlayerProfileData::MAX_ENERGY);
        if (!runOnDisk) continue;
        ASSERT_TRUE(game.Ask("tap RestoreButton")["ok"].Bool());
        ASSERT_TRUE(game.Ask("wait 10 LinearDungeon")["ok"].Bool());
        game.Ask("step 4");
        EXPECT_EQ(game.Ask("state")["zone"].Integer(), 0);
        game.Ask("quit");
        EXPECT_EQ(energyOnDisk(), paid);
    }

    // Killed between the save of the run and the end of the note, in the same frame.
    RestoreProfile(begunRun);
    const fs::path profile = ProfileFolder() / "PlayerProfileData.Default.json";
    WriteFile(profile, std::regex_replace(ReadFile(profile), std::regex(R"("m_startPaidFor": false)"),
                                          R"("m_startPaidFor": true)"));
    DriverProcess game = Spawn({"--scene", "Home"});
    game.Ask("step 3");
    EXPECT_TRUE(HasText(game.Ask("state"), "RESUME RUN?"));
    EXPECT_EQ(energyOnDisk(), paid);
    EXPECT_THAT(ReadFile(profile), testing::HasSubstr(R"("m_startPaidFor": false)"));
}

// A file that the game cannot read stays as it is, however the game goes on.
std::string WhatIsAt(const fs::path& file) { return is_directory(file) ? "a folder" : ReadFile(file); }

TEST_F(FaultTest, AFileThatCannotBeReadIsLeftAsItIsAndThePlayerPlaysOn) {
    WriteVeteranProfile(1);
    Profile().m_coins = 1234;
    GetService<PlayerProfileService>().Save(Profile());
    driver.reset();
    const auto whole = ProfileFiles();
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[]{
        {"a folder in its place", [](const fs::path& file) { remove(file), create_directories(file / "inside"); }},
        {"no right to read it", [](const fs::path& file) { permissions(file, fs::perms::none); }},
        {"damaged in a folder that cannot be written",
         [](const fs::path& file) {
             WriteFile(file, R"({"m_coins": 9)");
             permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const auto& [file, text] : whole) {
        for (const auto& [damage, apply] : damages) {
            SCOPED_TRACE(fmt::format("{}: {}", file.filename().string(), damage));
            permissions(ProfileFolder(), fs::perms::owner_all);
            RestoreProfile(whole);
            apply(file);
            const std::string planted = WhatIsAt(file);
            {
                DriverProcess game = SpawnWithoutRights({});
                ASSERT_TRUE(game.Ask("wait 10 PROFILE")["ok"].Bool());
                // The popup comes up on the splash screen, which a transition covers for a while. A folder that
                // cannot be written tells of the failed saves too.
                const std::vector<std::string> notices = NoticesOver(game, 6);
                EXPECT_EQ(std::ranges::count_if(notices,
                                                [](const std::string& notice) {
                                                    return notice.find("could not be read") != std::string::npos;
                                                }),
                          1);
                EXPECT_LE(notices.size(), 2) << testing::PrintToString(notices);
                if (file.filename() == "PlayerProfileData.Default.json") {
                    // A player the game does not know starts with the tutorial.
                    EXPECT_TRUE(game.Ask("wait 20 TEST_FTUE_Dungeon")["ok"].Bool());
                } else {
                    EXPECT_TRUE(game.Ask("wait 10 1234")["ok"].Bool());
                    game.Ask("step 1");
                    const Node tapped = game.Ask("tap PlayButton");
                    EXPECT_TRUE(tapped["ok"].Bool()) << tapped["error"].Text();
                }
                game.Ask("step 10");
                const Node state = game.Ask("state");
                EXPECT_FALSE(state["actors"].Items().empty() || state["covered"].Bool()) << state["scene"].Text();
            }
            permissions(ProfileFolder(), fs::perms::owner_all);
            EXPECT_EQ(WhatIsAt(file), planted);
        }
    }
}

// As a person would edit them, with a text editor and no idea of what the game can make of them.
TEST_F(FaultTest, NumbersOutOfRangeComeBackIntoIt) {
    WriteVeteranProfile(1);
    Do("start LinearDungeon");
    Do("autoplay 20");
    Profile().m_energy = 20;
    const int coins = Profile().m_coins;
    driver->Quit();
    const auto edit = [this](std::string_view record, const std::vector<std::pair<std::string, std::string>>& values) {
        const fs::path file = ProfileFolder() / fmt::format("{}.Default.json", record);
        std::string text = ReadFile(file);
        for (const auto& [member, value] : values)
            text = std::regex_replace(text, std::regex(fmt::format(R"("{}": [^,\n]+)", member)),
                                      fmt::format(R"("{}": {})", member, value));
        WriteFile(file, text);
    };
    edit("PlayerProfileData", {{"m_innerDeadzone", "2"},
                               {"m_outerDeadzone", "1e30"},
                               {"m_dateString", R"("01/01/2031 00:00:00")"},
                               {"m_hasExpired", "false"}});
    edit("MatchProfileData", {{"lives", "1000000"}, {"m_HP", "1e9"}, {"enemyZoneID", "99999"}});
    // A purchase whose price was never paid, at a price that would pay the player.
    edit("TalentProfileData", {{"open", "true"}, {"coinsBefore", std::to_string(coins)}, {"price", "-1000000"}});

    Launch("Home");
    StepSeconds(3);
    // The run will start from the first zone, as the dungeon has no such zone, and the offer says so.
    EXPECT_TRUE(ShowsTextWith(Do("state"), "Zone reached: 0\n"));
    EXPECT_FALSE(ShowsTextWith(Do("state"), "99999"));
    const std::regex timer(R"((\d+)m (\d\d))");
    std::smatch wait;
    const std::vector<Node> texts = Do("state")["texts"].Items();
    const auto shown =
        std::ranges::find_if(texts, [&](const Node& text) { return std::regex_match(text.Text(), wait, timer); });
    ASSERT_NE(shown, texts.end());
    std::regex_match(shown->Text(), wait, timer);
    EXPECT_LE(std::stoi(wait[1]) * 60 + std::stoi(wait[2]), PlayerProfileData::NUM_SECONDS_PER_ENERGY);

    for (const char* command : {"tap RestoreButton", "wait 10 LinearDungeon", "step 6"}) Do(command);
    const auto hero = [this] { return Do("state")["actors"].Items().front(); };
    EXPECT_LE(hero()["hp"].Number(), hero()["maxHp"].Number());
    const Node from = hero()["position"];
    Do("stick 0 1 1");
    EXPECT_GT(std::abs(hero()["position"].Items()[2].Number() - from.Items()[2].Number()), 1);

    EXPECT_EQ(Profile().m_coins, coins);

    // The run has no more lives than it started with, and reached a zone that the dungeon has.
    Do("fall");
    Do("wait 10 GIVE UP");
    Do("step 0.5");
    EXPECT_TRUE(HasText(Do("state"), "LIVES: 1"));
    Do("tap QuitButton");
    Do("wait 15 GAME OVER");
    StepSeconds(2);
    EXPECT_FALSE(HasText(Do("state"), "99999"));
    TapUntilHome();
    EXPECT_TRUE(Do("state")["dialogs"].Items().empty());
}

// The loot list is the result's own, or the saved run's when an earlier version of the game wrote the result.
TEST_F(FaultTest, ALootListIsBankedAsItemsThatExistOnce) {
    constexpr const char* HAT = "inv_hat_scrap_crown";
    constexpr const char* BOOTS = "inv_boots_spring_heels";
    WriteVeteranProfile(0);
    const int bootsBefore = GetService<InventoryService>().GetItemCount(BOOTS);
    ASSERT_FALSE(GetService<InventoryService>().HasItemInProfile(HAT));
    driver.reset();
    const auto before = ProfileFiles();
    const std::string loot = fmt::format(R"([{{"m_key": "{0}", "m_count": 0}}, {{"m_key": "{1}", "m_count": 1}},
        {{"m_key": "{1}", "m_count": 2}}, {{"m_key": "{0}", "m_count": -4}}])",
                                         HAT, BOOTS);
    for (const bool inTheResult : {true, false}) {
        RestoreProfile(before);
        if (inTheResult) {
            data.Write(ProfileFolder() / "PostMatchPlayerProfileData.Default.json",
                       fmt::format(R"({{"WinningTeam": 1, "m_coins": 5, "Loot": {}, "HoldsLoot": true}})", loot));
        } else {
            data.Write(ProfileFolder() / "PostMatchPlayerProfileData.Default.json",
                       R"({"WinningTeam": 1, "m_coins": 5})");
            data.Write(ProfileFolder() / "MatchProfileData.Default.json",
                       fmt::format(R"({{"playerMatchProfileData": {{"m_lootItems": {}}}}})", loot));
        }
        Launch("Home");
        Do("wait 20 TAP TO CONTINUE");
        EXPECT_FALSE(GetService<InventoryService>().HasItemInProfile(HAT));
        EXPECT_EQ(GetService<InventoryService>().GetItemCount(BOOTS), bootsBefore + 3);
        EXPECT_FALSE(HasText(Do("state"), "Scrap Crown"));
        driver.reset();
    }
}

TEST_F(FaultTest, ASecondGameOnTheSameFolderSaysSoInOneLineAndTheFirstPlaysOn) {
    WriteVeteranProfile(1);
    {
        DriverProcess first = Spawn({"--scene", "Home"});
        first.Ask("step 3");
        const std::string output = data.Path() / "second";
        for (const char* program : {"vexhollow", "vexhollow-drive"}) {
            const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen '{}' "
                                                    "--data-dir '{}' </dev/null >'{}' 2>&1",
                                                    ProgramPath(program).string(), data.Path().string(), output);
            const int status = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << program;
            EXPECT_THAT(ReadFile(output), testing::MatchesRegex("error: [^\n]+ in use by another copy of the game\n"));
        }
        EXPECT_TRUE(first.Ask("tap PlayButton")["ok"].Bool());
        first.Ask("autoplay 10");
        const Node state = first.Ask("state");
        EXPECT_FALSE(state["actors"].Items().empty());
        EXPECT_EQ(state["errors"].Integer(), 0);
    }
    // The killed game held the folder only while it lived.
    Launch("Home");
    EXPECT_EQ(Screen(), "HomeScreen");
}

// The sanitized build runs several times slower, and is there for memory errors, which fewer kills find as well.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr int PURCHASE_KILLS = 40;
#else
constexpr int PURCHASE_KILLS = 200;
#endif

TEST_F(FaultTest, AKillAtAnyMomentOfATalentPurchaseNeverPartsTheLevelFromItsPrice) {
    constexpr int COINS = 5000, PURCHASES = 4;
    WriteVeteranProfile(0);
    Profile().m_coins = COINS;
    GetService<PlayerProfileService>().Save(Profile());
    std::map<std::string, std::vector<int>> prices;
    for (const TalentData& talent : GetService<TalentService>().Talents()) prices[talent.m_profileKey] = talent.m_costs;
    driver.reset();
    const auto fresh = ProfileFiles();
    const auto onDisk = [&](std::string_view record) {
        return Node::Parse(ReadFile(ProfileFolder() / fmt::format("{}.Default.json", record)), "record");
    };
    const auto paidOnDisk = [&] {
        int paid = 0;
        for (const Node& talent : onDisk("TalentProfileData")["m_talents"].Items()) {
            const std::vector<int>& costs = prices.at(talent["m_key"].Text());
            paid += std::accumulate(costs.begin(), costs.begin() + talent["m_level"].Integer(), 0);
        }
        return paid;
    };
    const auto openThePopup = [](DriverProcess& game) {
        for (const char* command : {"step 1", "tap TalentsTab", "step 0.3", "tap Power"}) game.Ask(command);
    };
    const auto buy = [&](DriverProcess& game) {
        for (int purchase = 0; purchase < PURCHASES; ++purchase) {
            game.Send("tap UpgradeButton");
            game.Send("step 0.7");
        }
    };
    // How long the purchases take here, so that the kills fall among them.
    DriverProcess trial = Spawn({"--scene", "Home"});
    openThePopup(trial);
    const auto start = std::chrono::steady_clock::now();
    buy(trial);
    for (int answer = 0; answer < 2 * PURCHASES; ++answer) trial.Receive();
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    trial.Kill();
    RestoreProfile(fresh);

    RandomSequence random(3);
    int kills = 0, mostPaid = 0, cutShort = 0;
    while (true) {
        DriverProcess game = Spawn({"--scene", "Home"});
        // A start settles whatever the last kill cut short.
        game.Ask("step 0");
        const int paid = paidOnDisk();
        ASSERT_EQ(onDisk("PlayerProfileData")["m_coins"].Integer() + paid, COINS) << "after kill " << kills;
        mostPaid = std::max(mostPaid, paid);
        if (kills == PURCHASE_KILLS) break;
        // Another level costs at most this.
        if (COINS - paid < 2000) {
            game.Kill();
            RestoreProfile(fresh);
            continue;
        }
        openThePopup(game);
        buy(game);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, static_cast<int>(span.count()))));
        game.Kill();
        ++kills;
        cutShort += onDisk("TalentProfileData")["m_purchase"]["open"].Bool();
    }
    EXPECT_GT(mostPaid, 0);
    RecordProperty("cutShort", cutShort);
}

// A fresh actor may shrug off a fall, behind its shield.
bool Fell(DriverProcess& game) {
    const auto standing = [](const Node& actor) { return actor["team"].Integer() == 0 && actor["hp"].Number() > 0; };
    for (int tries = 0; tries < 20; ++tries) {
        game.Ask("fall");
        game.Ask("step 0.05");
        if (std::ranges::none_of(game.Ask("state")["actors"].Items(), standing)) return true;
        game.Ask("step 0.5");
    }
    return false;
}

TEST_F(FaultTest, AKillBetweenTheLastDeathAndTheHomeScreenNeitherOffersTheRunAgainNorLosesWhatItWon) {
    ExpectNoKillAfterTheEndToLoseAnything([](DriverProcess& game) {
        ASSERT_TRUE(Fell(game));
        for (const char* command : {"wait 10 GIVE UP", "step 0.5", "tap ContinueButton", "autoplay 6"})
            ASSERT_TRUE(game.Ask(command)["ok"].Bool()) << command;
        ASSERT_TRUE(Fell(game)); // the last life, with the loot of the last kills on its way
    });
}

// A quit is a run lost that keeps its coins, but not the items found in it.
TEST_F(FaultTest, AConfirmedQuitBanksNoneOfTheLootOfTheRun) {
    constexpr const char* HAT = "inv_hat_scrap_crown";
    WriteVeteranProfile(0);
    ASSERT_FALSE(GetService<InventoryService>().HasItemInProfile(HAT));
    Do("start LinearDungeon");
    Do("autoplay 5");
    // As a pickup of it does.
    GetService<PlayerProfileService>().Load<MatchProfileData>().playerMatchProfileData.m_lootItems.push_back(
        {.m_key = HAT, .m_slot = EquipmentSlots::Hat, .m_discovered = true});
    for (const char* command : {"tap PauseButton", "step 0.3", "tap QuitButton", "step 0.6", "tap ConfirmQuitButton"})
        Do(command);
    Do("wait 15 GAME OVER");
    TapUntilHome();
    EXPECT_FALSE(GetService<InventoryService>().HasItemInProfile(HAT));
    EXPECT_TRUE(Do("state")["dialogs"].Items().empty());
}

TEST_F(FaultTest, AKillAfterAConfirmedQuitNeitherOffersTheRunAgainNorLosesWhatItWon) {
    ExpectNoKillAfterTheEndToLoseAnything([](DriverProcess& game) {
        for (const char* command :
             {"tap PauseButton", "step 0.3", "tap QuitButton", "step 0.6", "tap ConfirmQuitButton"})
            ASSERT_TRUE(game.Ask(command)["ok"].Bool()) << command;
    });
}

class RandomTouchTest : public FaultTest, public testing::WithParamInterface<int> {};

TEST_P(RandomTouchTest, HalfAnHourOfItLogsNoError) {
    RandomSequence random(GetParam());
    if (GetParam() > 0) WriteVeteranProfile(0.3f);
    Launch("Boot");
    const auto somewhere = [&] { return Vec2{random.Value(), random.Value()} * options.screenSize; };
    for (double time = 0; time < 30 * 60; time += 0.5) {
        if (Device::Current().quitRequested) Launch("Boot");
        // Blind touches seldom find the way through a dialog, so half of them aim at a button.
        const std::vector<Node> buttons = Do("state")["buttons"].Items();
        if (!buttons.empty() && random.Value() < 0.5f)
            driver->Execute("tap " + buttons[random.Range(0, Count(buttons))].Text());
        if (random.Value() < 0.02f) driver->Execute("autoplay 10");
        const int finger = random.Range(0, 2);
        Vec2 point = somewhere();
        Input::ReportTouch(finger, TouchPhase::Began, point);
        StepFrames(3);
        if (random.Value() < 0.5f) Input::ReportTouch(finger, TouchPhase::Moved, point = somewhere());
        StepFrames(20);
        if (random.Value() < 0.9f) Input::ReportTouch(finger, TouchPhase::Ended, point);
        StepFrames(7);
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomTouchTest, testing::Range(0, 3));

TEST_F(FaultTest, TenRunsInARowLeaveNothingBehind) {
    WriteVeteranProfile(1);
    std::vector<std::size_t> objects;
    std::vector<float> megabytes;
    // Every other run is left early in a larger dungeon, one that is built of many models.
    for (int run = 0; run < 10; ++run) {
        if (run % 2 == 0) {
            Do("start LinearDungeon");
            PlayToTheEnd();
        } else {
            Do("start DefaultGameMode");
            Do("autoplay 10");
            GetService<GameService>().QuitGame(); // as the pause menu does
            Do("wait 10 Home");
        }
        TapUntilHome();
        std::size_t count = 0;
        for (const auto& root : World::Current().Roots())
            root->Visit(Search::IncludeInactive, [&](GameObject&) { ++count; });
        objects.push_back(count);
        megabytes.push_back(ResidentMegabytes());
    }
    // The pools fill up over the first runs.
    EXPECT_LT(objects[9], objects[4] * 11 / 10) << testing::PrintToString(objects);
    if (RESIDENT_MEMORY_TELLS) EXPECT_LT(megabytes[9] - megabytes[3], 2) << testing::PrintToString(megabytes);
}

TEST(Program, AMistakeEndsInOneLineAndAFailure) {
    const TemporaryFolder folder;
    const std::string program = ProgramPath("vexhollow"), output = folder.Path() / "output";
    for (const char* arguments : {"--no-such-option", "--port 70000", ""}) {
        const std::string command =
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' --data-dir '{}' {} >'{}' 2>&1",
                        program, folder.Path().string(), arguments, output);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
        EXPECT_THAT(ReadFile(output), testing::MatchesRegex("error: [^\n]+\n")) << arguments;
    }
}

} // namespace
} // namespace vx::game
