#pragma once

#include "drive/Screen.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/ui/frontend/MenuTools.h"
#include "support/MatchTest.h"

namespace vx::game {

// Starts on the home screen, with one room standing in for the first dungeon.
class FrontEndTest : public MatchTest {
protected:
    void SetUp() override { GoHome(); }

    void GoHome() {
        options.port = 0;
        Launch();
        ShowHome(*driver);
    }
    static void ShowHome(Driver& game) {
        Prepare(ONE_ROOM);
        Scenes::LoadNow("Home");
        game.Step(1);
    }

    // Taps, and lets whatever that sets in motion come to rest.
    void Tap(std::string_view target) {
        Do(fmt::format("tap {}", target));
        StepSeconds(1);
    }
    std::string CurrentScreen() { return Do("state")["screen"].Text(); }
    static bool NoDialogs() { return GetService<DialogStackService>().Empty(); }
};

} // namespace vx::game
