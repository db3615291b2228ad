/*
 * Runs two games in one process, a host and a guest, and checks how the guest finds, joins,
 * cancels and filters sessions. SetUp brings the guest to the point where it sees the host's
 * session, and each test goes on from there. Waiting goes through Play, which steps both games,
 * since neither side could answer the other if only one of them ran.
 */
#include "FrontEndTest.h"

#include "game/network/NetworkService.h"

namespace vx::game {
namespace {

// The fixture's own game hosts, and a guest looks for it on the loopback interface. The guest is the current game.
class LobbyTest : public FrontEndTest {
protected:
    void SetUp() override {
        GoHome();
        for (const char* button : {"PairsButton", "PlayButton", "HostButton"}) Tap(button);
        EXPECT_TRUE(NoDialogs());
        EXPECT_EQ(Profile().m_energy, 25);

        Options guestOptions = options;
        guestOptions.dataFolder = guestData.Path();
        guestOptions.findHosts = {fmt::format("127.0.0.1:{}", Network::Port())};
        guest = std::make_unique<Driver>(guestOptions);
        ShowHome(*guest);
        for (const char* button : {"PairsButton", "PlayButton", "JoinButton"}) GuestTaps(button);
        ASSERT_TRUE(Play(10, [] { return IsTextVisible("1/2 PLAYERS"); }));
    }

    // A secondsAfter of 0 adds no frame after the tap, so the next tap can come while the first
    // one's work is under way.
    void GuestTaps(std::string_view target, double secondsAfter = 0.4) {
        const Node answer = Node::Parse(guest->Execute(fmt::format("tap {}", target)).Dump(), "answer");
        EXPECT_TRUE(answer["ok"].Bool()) << target;
        Play(secondsAfter, [] { return false; });
    }

    // The condition is asked before each pair of steps and once more at the end, so it must not
    // change anything.
    bool Play(double seconds, const std::function<bool()>& condition) {
        for (double time = 0; time < seconds && !condition(); time += Time::FIXED_STEP) {
            driver->StepFrame();
            guest->StepFrame();
        }
        return condition();
    }

    // Declared before the guest, so it is destroyed after it and the guest's data folder outlives
    // the guest.
    TemporaryFolder guestData;
    std::unique_ptr<Driver> guest;
};

TEST_F(LobbyTest, AGuestFindsTheHostAndJoins) {
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::MatchesRegex("[A-Z ]+-.{5}")));
    GuestTaps("SessionEntry");
    EXPECT_TRUE(Play(10, [] { return Game().Match() && Match().Players().size() == 2; }));
    EXPECT_EQ(Game().Configuration().MatchMode(), MatchMode::Client);
    EXPECT_TRUE(NoDialogs());
}

TEST_F(LobbyTest, ClosingAndCancellingStopTheNetwork) {
    GuestTaps("CloseButton");
    EXPECT_FALSE(Network::IsRunning());
    GuestTaps("JoinButton");
    ASSERT_TRUE(Play(10, [] { return IsTextVisible("1/2 PLAYERS"); }));
    // No frames are added here, so the cancel meets a join that has only begun.
    GuestTaps("SessionEntry", 0);
    GuestTaps("CancelButton", 2);
    EXPECT_FALSE(Network::IsRunning());
    EXPECT_TRUE(FindTarget("PlayButton"));
    EXPECT_TRUE(NoDialogs());
}

TEST_F(LobbyTest, OnlyGamesThatCanTakeUsAreListed) {
    const SessionDataProtocolToken three{3, "Yard"};
    for (const Session& session : {Session{.id = "unreadable", .connectionsCurrent = 1, .connectionsMax = 3},
                                   Session{.id = "full", .hostData = three, .connectionsCurrent = 3},
                                   Session{.id = "small", .hostData = SessionDataProtocolToken{1, "Yard"}},
                                   Session{.id = "closed", .hostData = three, .isOpen = false}}) {
        // This also replaces the host's real session from SetUp, whose entry must vanish.
        GetService<NetworkService>().OnSessionListUpdated({{session.id, session}});
        EXPECT_FALSE(FindTarget("SessionEntry")) << session.id;
        EXPECT_TRUE(IsTextVisible("Searching"));
    }
}

} // namespace
} // namespace vx::game
