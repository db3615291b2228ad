#pragma once

#include "engine/content/Scenes.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "support/GameTest.h"

namespace vx::game {

// The command that leads on from a screen that follows a run.
inline const char* TapToGoOn(std::string_view screen) {
    return screen == "GameCompleteScreen" ? "tap CONTINUE" : "tap";
}

// For tests that play the whole game as it ships.
class PlayTest : public GameTest {
protected:
    PlayTest() {
        options.port = 0;
        options.findHosts = {"127.0.0.1:9"};
    }

    void WriteVeteranProfile(float share) {
        Launch();
        Do(fmt::format("veteran {}", share));
    }

    std::string Screen() { return Do("state")["screen"].Text(); }
    static PlayerProfileData& Profile() { return GetService<PlayerProfileService>().Load<PlayerProfileData>(); }

    // Lets the bot play the present dungeon to its end, and says whether it won.
    bool PlayToTheEnd() {
        if (!Do("autoplay 1200")["finished"].Bool()) Fail("the run is stuck: {}", driver->Execute("state").Dump());
        return Screen() == "GameCompleteScreen";
    }

    // Taps through whatever follows a run, and closes any notice on the way.
    void TapUntilHome() {
        for (int taps = 0; Screen() != "HomeScreen"; ++taps) {
            if (taps == 100) Fail("there is no way home: {}", driver->Execute("state").Dump());
            StepSeconds(0.7);
            const std::vector<Node> dialogs = Do("state")["dialogs"].Items();
            if (!dialogs.empty() && dialogs.back().Text() == "GenericPopup") {
                driver->Execute("tap CloseButton");
            } else if (Screen() != "HomeScreen") {
                driver->Execute(TapToGoOn(Screen()));
            }
        }
        StepSeconds(2);
    }
};

} // namespace vx::game
