#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Random.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "play/DriverProcess.h"
#include "play/PlayTest.h"
#include "support/ResidentMemory.h"

#include <regex>
#include <thread>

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

    // Starts the game and takes whatever it offers, until the player can walk about in a dungeon.
    void ExpectToGetIntoADungeon() {
        Launch("Boot");
        StepSeconds(6);
        if (Scenes::Current() == "Home") {
            TapUntilHome();
            Profile().m_energy = PlayerProfileData::MAX_ENERGY;
            for (const char* command : {"tap RestoreButton", "tap ModeTile0", "step 1", "tap PlayButton", "step 8"})
                driver->Execute(command);
        }
        const Node state = Do("state");
        EXPECT_FALSE(state["actors"].Items().empty() || state["covered"].Bool()) << driver->Execute("state").Dump();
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
        DriverProcess game(data.Path(), {"--scene", "", "--seed", std::to_string(round)});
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
            DriverProcess game(data.Path(), {"--scene", "Home"});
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
