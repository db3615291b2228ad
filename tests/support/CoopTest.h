#pragma once

#include "support/FlowTest.h"

#include "game/network/NetworkService.h"

namespace vx::game {

// A host (the fixture's own game) and its guests, stepped side by side over the loopback interface.
class CoopTest : public FlowTest {
protected:
    struct Guest {
        TemporaryFolder data;
        std::unique_ptr<Driver> game;
    };

    void Host(int playerCount) {
        options.port = 0;
        Launch();
        Prepare(dungeon);
        Game().StartGame(GameConfiguration(scene, MatchMode::Server, playerCount), true);
        ASSERT_TRUE(Play(2, [] { return Game().Match() != nullptr; }));
    }

    Driver& Join() {
        driver->App().MakeCurrent();
        Guest& guest = guests.emplace_back();
        Options guestOptions = options;
        guestOptions.dataFolder = guest.data.Path();
        guestOptions.findHosts = {fmt::format("127.0.0.1:{}", Network::Port())};
        guest.game = std::make_unique<Driver>(guestOptions);
        Prepare(dungeon);

        Tracked listener;
        GetService<NetworkService>().OnSessionListUpdated.Add(&listener, [](const SessionList& sessions) {
            // As from the lobby, the guest does not know what is being played.
            Game().StartGame(GameConfiguration("OutrunGameMode", MatchMode::Client), false);
            Game().JoinSession(sessions.begin()->second);
        });
        Game().StartNetworking(MatchMode::Client);
        EXPECT_TRUE(Play(10, [] { return Game().Match() && Match().Players().size() > 1; }));
        Play(2);
        return *guest.game;
    }

    // Steps every game that is running. The condition is asked of the current one, which stays current.
    bool Play(
        double seconds, const std::function<bool()>& condition = [] { return false; }) {
        World& asked = World::Current();
        auto nextFrame = std::chrono::steady_clock::now();
        for (double time = 0; time < seconds && !condition(); time += Time::FIXED_STEP) {
            if (pace > 0) {
                std::this_thread::sleep_until(nextFrame);
                nextFrame += std::chrono::nanoseconds(static_cast<long>(Time::FIXED_STEP / pace * 1e9));
            }
            if (!driver->HasQuit()) driver->StepFrame();
            for (Guest& guest : guests) {
                if (!guest.game->HasQuit()) guest.game->StepFrame();
            }
            asked.MakeCurrent();
        }
        return condition();
    }

    void Teleport(Driver& peer, float z) {
        peer.App().MakeCurrent();
        Hero().Input()->SetShootingEnabled(false);
        Hero().Movement()->SetPosition({static_cast<float>(Player().SlotIndex()), 0, z});
        Play(0.7);
    }

    void GiveUp(Driver& peer) {
        peer.App().MakeCurrent();
        Player().Lives.SetValue(0);
        Hero().Kill();
        ASSERT_TRUE(Play(10, [] { return Player().GameOver(); }));
        Play(0.5);
    }

    static bool IsHome() { return Scenes::Current() == GameService::HOME_SCENE; }

    std::string dungeon = DUNGEON; // in place of the scene's own zones, when the scene is SCENE
    std::string scene = SCENE;
    // Seconds of game to one of the clock, which a lossy link needs; 0 is as fast as it goes.
    double pace = 0;
    std::deque<Guest> guests;
};

} // namespace vx::game
