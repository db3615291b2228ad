#include "play/DriverProcess.h"
#include "play/PlayTest.h"
#include "support/SilentLink.h"

namespace vx::game {
namespace {

constexpr const char* DUNGEON = "DefaultGameMode";
constexpr double LONGEST_RUN = 1500;

// Processes that meet through the lobby, each having chosen a team size. They run faster than the clock, to keep the
// test short, which only makes the link seem worse to them.
class TeamTest : public testing::Test {
protected:
    // Where the driver says an actor or a key is.
    static Vec3 PlaceOf(const Node& seen) {
        const std::vector<Node> at = seen["position"].Items(3);
        return Vec3(at[0].Number(), at[1].Number(), at[2].Number());
    }

    struct Peer {
        Node State() { return game->Ask("state"); }
        bool IsAt(std::string_view scene) { return State()["scene"].Text() == scene; }
        bool HasButton(std::string_view name) {
            return std::ranges::any_of(State()["buttons"].Items(),
                                       [&](const Node& button) { return button.Text() == name; });
        }
        bool Shows(std::string_view text) {
            return std::ranges::any_of(State()["texts"].Items(),
                                       [&](const Node& shown) { return shown.Text().find(text) != std::string::npos; });
        }
        // Where it is and what it shows, for a failure to explain itself.
        std::string Describe() {
            const Node state = State();
            const Node zone = state["zone"];
            std::string text = fmt::format("{} in zone {}{}, showing", state["scene"].Text(),
                                           zone.IsNumber() ? std::to_string(zone.Integer()) : "none",
                                           state["covered"].Bool() ? ", covered" : "");
            for (const Node& shown : state["texts"].Items()) text += fmt::format(" \"{}\"", shown.Text());
            for (const Node& actor : state["actors"].Items()) {
                const Vec3 at = PlaceOf(actor);
                text += fmt::format("\n    {}{} {}/{} hp at ({:.1f}, {:.1f}, {:.1f})", actor["name"].Text(),
                                    actor["owned"].Bool() ? " (owned)" : "", actor["hp"].Number(),
                                    actor["maxHp"].Number(), at.x, at.y, at.z);
            }
            return text;
        }

        TemporaryFolder data;
        std::unique_ptr<DriverProcess> game;
    };

    explicit TeamTest(std::string_view teamButton, int size) : m_teamButton(teamButton), peers(size) {}

    void Meet(std::vector<std::string> arguments = {"--realtime=6"}) {
        Host(arguments);
        for (std::size_t i = 1; i < peers.size(); ++i) Join(peers[i], arguments);
    }

    // Leaves the host's address as the last argument.
    void Host(std::vector<std::string>& arguments) {
        arguments.insert(arguments.end(), {"--port", "0", "--find-hosts", "127.0.0.1:9"});
        OpenLobby(peers[0], arguments);
        Tap(peers[0], "HostButton");
        ASSERT_TRUE(Play(
            60, [&] { return peers[0].IsAt(DUNGEON); }, "step 0.5"));
        arguments.back() = fmt::format("127.0.0.1:{}", peers[0].State()["port"].Integer());
    }

    void Join(Peer& guest, const std::vector<std::string>& arguments) {
        OpenLobby(guest, arguments);
        EnterSession(guest);
    }

    void EnterSession(Peer& guest) {
        Tap(guest, "JoinButton");
        Tap(guest, "SessionEntry");
        ASSERT_TRUE(Play(
            60, [&] { return guest.IsAt(DUNGEON); }, "step 0.5"));
    }

    void OpenLobby(Peer& peer, const std::vector<std::string>& arguments) {
        DriverProcess veteran(peer.data.Path(), {"--scene", ""});
        AskWhileOthersStep(veteran, "veteran 1");
        veteran.Kill();
        peer.game = std::make_unique<DriverProcess>(peer.data.Path(), arguments);
        for (const std::string_view button :
             {std::string_view("ModeTile1"), m_teamButton, std::string_view("PlayButton")})
            Tap(peer, button);
    }

    // As soon as it can be tapped.
    void Tap(Peer& peer, std::string_view target) {
        const auto tapped = [&] { return AskWhileOthersStep(*peer.game, fmt::format("tap {}", target))["ok"].Bool(); };
        if (!Play(60, tapped, "step 0.5")) Fail("{} cannot be tapped", target);
        Play(
            1, [] { return false; }, "step 0.5");
    }

    // A link that hears nothing for some seconds of the clock is cut, and on a slow, busy machine a process takes that
    // long to start, or a long command to run. So while one process is busy, every other one keeps stepping.
    Node AskWhileOthersStep(DriverProcess& busy, std::string_view command) {
        using namespace std::chrono_literals;
        busy.Send(command);
        std::vector<Peer*> others = Living();
        std::erase_if(others, [&](Peer* peer) { return peer->game.get() == &busy; });
        while (!busy.HasAnswer(others.empty() ? 100ms : 5ms)) {
            for (Peer* peer : others) peer->game->Send("step 0.05");
            for (Peer* peer : others) peer->game->Receive();
        }
        return busy.Receive();
    }

    // Gives the command to every living peer at once, again and again.
    bool Play(double seconds, const std::function<bool()>& condition, std::string_view command = "autoplay 0.5") {
        for (double time = 0; time < seconds; time += 0.5) {
            if (condition()) return true;
            for (Peer* peer : Living()) peer->game->Send(command);
            for (Peer* peer : Living()) peer->game->Receive();
        }
        return false;
    }

    std::string DescribeAll() {
        std::string text;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            const bool alive = peers[i].game && peers[i].game->IsAlive();
            text += fmt::format("\n  peer {}: {}", i, alive ? peers[i].Describe() : "gone");
        }
        return text;
    }

    std::vector<Peer*> Living() {
        std::vector<Peer*> living;
        for (Peer& peer : peers) {
            if (peer.game && peer.game->IsAlive()) living.push_back(&peer);
        }
        return living;
    }

    void PlayToZone(int zone, double seconds = LONGEST_RUN) {
        ASSERT_TRUE(Play(
            seconds, [&] { return peers[0].State()["zone"].IsNumber() && peers[0].State()["zone"].Integer() >= zone; }))
            << "the host never reached zone " << zone << DescribeAll();
    }

    // The zone the host has entered, once every guest has heard of it too: they lag by a round trip or more.
    std::int64_t AllInTheHostsZone() {
        const std::int64_t zone = peers[0].State()["zone"].Integer();
        const auto allAreThere = [&] {
            return std::ranges::all_of(Living(), [&](Peer* peer) {
                const Node seen = peer->State()["zone"];
                return seen.IsNumber() && seen.Integer() == zone;
            });
        };
        EXPECT_TRUE(Play(60, allAreThere, "step 0.5")) << "not all in zone " << zone << DescribeAll();
        return zone;
    }

    void ExpectAllToWinAndBank() {
        const auto allAreHome = [&] {
            return std::ranges::all_of(Living(), [](Peer* peer) { return peer->IsAt("Home"); });
        };
        ASSERT_TRUE(Play(LONGEST_RUN, allAreHome)) << "not all home:" << DescribeAll();
        for (Peer* peer : Living()) {
            EXPECT_EQ(peer->State()["screen"].Text(), "GameCompleteScreen");
            for (int taps = 0; taps < 100 && peer->State()["screen"].Text() != "HomeScreen"; ++taps) {
                peer->game->Ask(TapToGoOn(peer->State()["screen"].Text()));
                peer->game->Ask("step 0.7");
            }
            const auto file = peer->data.Path() / "Quillmoor/Player Profile/PlayerProfileData.Default.json";
            const Node profile = Node::Parse(ReadFile(file), file);
            EXPECT_GT(profile["m_coins"].Integer(), 0);
            EXPECT_EQ(profile["m_numAdventuresCompleted"].Integer(), 10);
        }
    }

    // Each in its own game, with nobody else's actors, where the host left it.
    void ExpectGuestsToGoOnAlone(std::int64_t zone) {
        const auto isAlone = [](Peer* peer) {
            const Node state = peer->State();
            const auto isOwned = [](const Node& actor) { return actor["owned"].Bool(); };
            const std::vector<Node> actors = state["actors"].Items();
            return !actors.empty() && std::ranges::all_of(actors, isOwned) && !state["covered"].Bool();
        };
        ASSERT_TRUE(Play(
            120, [&] { return std::ranges::all_of(Living(), isAlone); }, "step 0.5"))
            << "not all alone:" << DescribeAll();
        for (Peer* guest : Living()) {
            const Node state = guest->State();
            EXPECT_EQ(state["scene"].Text(), DUNGEON);
            EXPECT_EQ(state["zone"].Integer(), zone);
            EXPECT_EQ(state["timeScale"].Number(), 1);
        }
    }

    void TearDown() override {
        for (Peer* peer : Living()) EXPECT_EQ(peer->State()["errors"].Integer(), 0);
    }

    std::string_view m_teamButton;
    std::vector<Peer> peers;
};

struct TrioTest : TeamTest {
    TrioTest() : TeamTest("TrioButton", 3) {}
};

// A pair takes a dungeon that has room for three: the host starts without waiting for a third.
struct PairTest : TeamTest {
    PairTest() : TeamTest("PairsButton", 2) {}

    void MeetAndStart(std::vector<std::string> arguments = {"--realtime=6"}) {
        Meet(std::move(arguments));
        ASSERT_TRUE(Play(
            30, [&] { return peers[1].Shows("2 / 3 PLAYERS JOINED"); }, "step 0.5"));
        EXPECT_FALSE(peers[1].game->Ask("tap ReadyUpButton")["ok"].Bool()) << "only the host starts";
        Tap(peers[0], "ReadyUpButton");
        ASSERT_TRUE(Play(
            60, [&] { return !peers[0].Shows("PLAYERS JOINED") && !peers[1].Shows("PLAYERS JOINED"); }, "step 0.5"));
    }
};

TEST_F(PairTest, APairFinishesADungeonForThreeOnceTheHostStarts) {
    MeetAndStart();
    ExpectAllToWinAndBank();
}

// Links that never say hello, and stay just busy enough not to time out, would take every place the host has.
TEST_F(PairTest, SixteenSilentLinksDoNotKeepAPlayerOut) {
    std::vector<std::string> arguments{"--realtime=6"};
    Host(arguments);
    OpenLobby(peers[1], arguments);
    const SilentCrowd silent(*Endpoint::Parse(arguments.back()), MAX_LINKS);
    ASSERT_TRUE(Play(
        30, [&] { return silent.AreAllLinked(); }, "step 0.5"));
    EnterSession(peers[1]);
    EXPECT_TRUE(Play(
        30, [&] { return peers[0].Shows("2 / 3 PLAYERS JOINED"); }, "step 0.5"));
}

TEST_F(PairTest, APairFinishesOverABadLink) {
    MeetAndStart({"--realtime=3", "--loss", "10", "--delay", "100"});
    ExpectAllToWinAndBank();
}

// A pair in the room where the key lies, with its enemies gone and the bots done.
struct KeyPassTest : PairTest {
    static constexpr std::int64_t KEY_ROOM = 4;
    // In front of the force field that the key takes down, in the room before, and within the field's reach.
    static constexpr Vec3 BEFORE_THE_FIELD{13, 0, 45.95f};

    void ClearTheKeyRoom() {
        for (Peer& peer : peers) peer.game->Ask("autoplay 0 leaving keys");
        PlayToZone(KEY_ROOM);
        const auto foes = [&] {
            const auto isFoe = [](const Node& actor) {
                return actor["team"].Integer() == 1 && actor["hp"].Number() > 0;
            };
            return std::ranges::count_if(peers[0].State()["actors"].Items(), isFoe);
        };
        bool fought = false;
        const auto areBeaten = [&] {
            const auto left = foes();
            fought = fought || left > 0;
            return fought && left == 0;
        };
        ASSERT_TRUE(Play(300, areBeaten)) << "the key's room is not cleared:" << DescribeAll();
        for (int i = 0; i < 2; ++i) heroes[i] = OwnHero(peers[i])["id"].Integer();
        // Another key lies further on.
        const Vec3 here = PlaceOf(OwnHero(peers[0]));
        const std::vector<Node> keys = peers[0].State()["keys"].Items();
        ASSERT_FALSE(keys.empty());
        key =
            std::ranges::min(keys, {}, [&](const Node& seen) { return Distance(PlaceOf(seen), here); })["id"].Integer();
    }

    static Node OwnHero(Peer& peer) {
        for (const Node& actor : peer.State()["actors"].Items()) {
            if (actor["owned"].Bool() && actor["team"].Integer() == 0) return actor;
        }
        return {};
    }

    // Null when the peer has no such key.
    Node SeeTheKey(Peer& peer) const {
        for (const Node& seen : peer.State()["keys"].Items()) {
            if (seen["id"].Integer() == key) return seen;
        }
        return {};
    }

    // The carrier's id, or 0 for a key on the ground.
    static std::int64_t CarrierOf(const Node& seen) {
        return seen["carrier"].IsNumber() ? seen["carrier"].Integer() : 0;
    }

    Vec3 WhereTheKeyLies() { return PlaceOf(SeeTheKey(peers[0])); }

    // Every peer shows it on that carrier, or with none (0) all show it on one spot of the ground.
    bool Agree(std::int64_t carrier) {
        const Node first = SeeTheKey(peers[0]);
        return std::ranges::all_of(peers, [&](Peer& peer) {
            const Node seen = SeeTheKey(peer);
            return !seen.IsNull() && CarrierOf(seen) == carrier &&
                   (carrier != 0 || Distance(PlaceOf(seen), PlaceOf(first)) < 0.05f);
        });
    }

    std::string DescribeTheKey() {
        std::string text;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            const Node seen = SeeTheKey(peers[i]);
            const Vec3 at = seen.IsNull() ? Vec3() : PlaceOf(seen);
            text += seen.IsNull() ? fmt::format("\n  peer {} has no key", i)
                                  : fmt::format("\n  peer {} shows it on {} at ({:.2f}, {:.2f}, {:.2f})", i,
                                                CarrierOf(seen), at.x, at.y, at.z);
        }
        return text + fmt::format("\n  the heroes are {} and {}", heroes[0], heroes[1]);
    }

    // One peer acts while the others keep time.
    Node Do(Peer& actor, std::string_view command) { return AskWhileOthersStep(*actor.game, command); }

    // Both at once, and whoever is there first keeps time.
    void WalkBothTo(Vec3 place) {
        using namespace std::chrono_literals;
        for (Peer& peer : peers) peer.game->Send(WalkTo(place));
        std::vector<Peer*> there;
        while (there.size() < peers.size()) {
            for (Peer& peer : peers) {
                if (std::ranges::find(there, &peer) != there.end() || !peer.game->HasAnswer(5ms)) continue;
                ASSERT_TRUE(peer.game->Receive()["ok"].Bool());
                there.push_back(&peer);
            }
            for (Peer* peer : there) peer->game->Send("step 0.05");
            for (Peer* peer : there) peer->game->Receive();
        }
    }

    static std::string WalkTo(Vec3 place) { return fmt::format("walk {} {} 10", place.x, place.z); }

    // The merchant may drop in on the way, when the kills fill its bar: its dialog is closed as a player would, and the
    // walk goes on.
    void Walk(Peer& walker, Vec3 to) {
        Node answer;
        for (int tries = 0; tries < 3; ++tries) {
            answer = Do(walker, WalkTo(to));
            if (answer["ok"].Bool()) return;
            if (walker.HasButton("CloseButton")) Tap(walker, "CloseButton");
        }
        FAIL() << answer["error"].Text() << DescribeAll();
    }

    // With a finger on the joystick, toward a place, and DROP pressed on the way.
    void DropWhileRunning(Peer& runner, Vec3 toward) {
        const Vec3 heading = Normalized(Flat(toward - PlaceOf(OwnHero(runner)))) * 100.0f;
        for (const std::string& command :
             {std::string("down 1 300 600"), fmt::format("move 1 {} {}", 300 + heading.x, 600 + heading.z),
              std::string("step 0.25")})
            ASSERT_TRUE(Do(runner, command)["ok"].Bool()) << command;
        ASSERT_TRUE(Do(runner, "tap DROP")["ok"].Bool());
        Do(runner, "step 0.25");
        Do(runner, "up 1");
    }

    // Each in turn walks onto the key, carries it a few steps and puts it down with the action button, running or
    // standing still, while the other stands aside; every fourth time both reach for it at once. After every drop
    // the key lies on one spot on both peers, and a carrier who stands on it does not take it again.
    void PassTheKey(int rounds) {
        // Spots clear of the cases to the west of the key's stand.
        const Vec3 stand = WhereTheKeyLies();
        const std::array<Vec3, 2> asides{stand + Vec3(-1, 0, -3.5f), stand + Vec3(-1, 0, 3.5f)};
        const std::array<Vec3, 2> drops{stand, stand + Vec3(-2, 0, 0)};
        for (int i = 0; i < 2; ++i) Walk(peers[i], asides[i]);

        for (int round = 0; round < rounds; ++round) {
            const bool running = round / 2 % 2 == 0;
            SCOPED_TRACE(fmt::format("round {}, dropped {}", round, running ? "running" : "standing still"));
            int taker = round % 2;
            if (round % 4 == 3) {
                WalkBothTo(WhereTheKeyLies());
                ASSERT_TRUE(Play(
                    15, [&] { return Agree(heroes[0]) || Agree(heroes[1]); }, "step 0.5"))
                    << "taken by neither:" << DescribeTheKey();
                taker = Agree(heroes[0]) ? 0 : 1;
                Walk(peers[1 - taker], asides[1 - taker]);
            } else {
                Walk(peers[taker], WhereTheKeyLies());
                ASSERT_TRUE(Play(
                    15, [&] { return Agree(heroes[taker]); }, "step 0.5"))
                    << "not taken:" << DescribeTheKey();
            }
            Walk(peers[taker], drops[(round + 1) % 2]);
            if (running) {
                DropWhileRunning(peers[taker], asides[taker]);
            } else {
                ASSERT_TRUE(Do(peers[taker], "tap DROP")["ok"].Bool());
            }
            ASSERT_TRUE(Play(
                15, [&] { return Agree(0); }, "step 0.5"))
                << "not put down:" << DescribeTheKey();
            EXPECT_FALSE(Play(
                2, [&] { return !Agree(0); }, "step 0.5"))
                << "taken again:" << DescribeTheKey();
            Walk(peers[taker], asides[taker]);
        }
    }

    std::int64_t key = 0;
    std::array<std::int64_t, 2> heroes{};
};

TEST_F(KeyPassTest, TakesAndDropsOfTheKeyEndAlikeOnBothPeers) {
    MeetAndStart();
    ClearTheKeyRoom();
    PassTheKey(8);
}

TEST_F(KeyPassTest, TakesAndDropsOfTheKeyEndAlikeOnBothPeersOverALossyLink) {
    MeetAndStart({"--realtime=3", "--loss", "20", "--delay", "50"});
    ClearTheKeyRoom();
    PassTheKey(20);
    if (HasFatalFailure()) return;

    // Last, the guest carries it to the force field that it opens, and gets its special button back for the fight.
    Walk(peers[1], WhereTheKeyLies());
    ASSERT_TRUE(Play(
        15, [&] { return Agree(heroes[1]); }, "step 0.5"))
        << "not taken:" << DescribeTheKey();
    EXPECT_TRUE(peers[1].Shows("DROP"));
    Walk(peers[1], BEFORE_THE_FIELD - Vec3(0, 0, 1.5f));
    Walk(peers[1], BEFORE_THE_FIELD);
    const auto isSpent = [&] { return SeeTheKey(peers[0]).IsNull() && SeeTheKey(peers[1]).IsNull(); };
    ASSERT_TRUE(Play(15, isSpent, "step 0.5")) << "the field is not opened:" << DescribeTheKey();
    Play(
        1, [] { return false; }, "step 0.5");
    EXPECT_FALSE(peers[1].Shows("DROP"));
    EXPECT_TRUE(peers[1].HasButton("SpecialButton"));
}

TEST_F(TrioTest, ThreeBotsFinishTogether) {
    Meet();
    ExpectAllToWinAndBank();
}

TEST_F(TrioTest, ThreeBotsFinishOverABadLink) {
    Meet({"--realtime=3", "--loss", "10", "--delay", "100"});
    ExpectAllToWinAndBank();
}

// A joiner that stalls past the link's silence limit after it was let in, but before its player came, is lost to the
// host; the two who are there must not wait for it.
TEST_F(TrioTest, AJoinerLostBeforeItsPlayerCameKeepsNobodyWaiting) {
    std::vector<std::string> arguments{"--realtime=3", "--delay", "100"};
    Host(arguments);
    Join(peers[1], arguments);
    Peer& late = peers[2];
    OpenLobby(late, arguments);
    Tap(late, "JoinButton");
    Tap(late, "SessionEntry");
    ASSERT_TRUE(Play(
        60, [&] { return late.IsAt(DUNGEON); }, "step 0.02"));
    // Its scene is loaded, and its player is a round trip away: it now stops answering.
    const std::array<Peer*, 2> waiting{&peers[0], &peers[1]};
    for (double time = 0; time < 30; time += 0.5) {
        for (Peer* peer : waiting) peer->game->Send("step 0.5");
        for (Peer* peer : waiting) peer->game->Receive();
    }
    ASSERT_EQ(peers[0].State()["actors"].Items().size(), 2U) << "its player came before it stopped";
    late.game->Kill();
    PlayToZone(1, 300);
}

TEST_F(TrioTest, WhenTheHostIsKilledEachGuestGoesOnAloneInTheSameZone) {
    Meet();
    PlayToZone(2);
    const std::int64_t zone = AllInTheHostsZone();
    peers[0].game->Kill();
    ExpectGuestsToGoOnAlone(zone);
}

TEST_F(TrioTest, AHostWhoQuitsMidRunLeavesWithoutAnErrorAndItsGuestsGoOnAlone) {
    Meet();
    PlayToZone(2);
    const std::int64_t zone = AllInTheHostsZone();
    for (const char* button : {"PauseButton", "QuitButton", "ConfirmQuitButton"}) Tap(peers[0], button);
    // It does not keep the others waiting on enemies that no longer think.
    ASSERT_TRUE(Play(
        6, [&] { return peers[0].IsAt("Home"); }, "step 0.5"));
    EXPECT_EQ(peers[0].State()["errors"].Integer(), 0);
    peers[0].game->Kill();
    ExpectGuestsToGoOnAlone(zone);
}

TEST_F(TrioTest, WhenAGuestIsKilledWithTheKeyTheOthersFinish) {
    Meet();
    peers[0].game->Ask("autoplay 0 leaving keys");
    const auto carries = [](Peer& peer) {
        return std::ranges::any_of(peer.State()["actors"].Items(),
                                   [](const Node& actor) { return actor["owned"].Bool() && actor["carrying"].Bool(); });
    };
    ASSERT_TRUE(Play(LONGEST_RUN, [&] { return carries(peers[1]) || carries(peers[2]); }));
    peers[carries(peers[1]) ? 1 : 2].game->Kill();
    ExpectAllToWinAndBank();
}

TEST_F(TrioTest, WhoeverGivesUpWatchesTheOthersFinish) {
    Meet();
    // A room pays when it is cleared, and what was earned before giving up is to be banked.
    PlayToZone(3);
    Peer& fallen = peers[2];
    const auto givesUp = [&] {
        fallen.game->Ask("fall");
        return fallen.game->Ask("tap QuitButton")["ok"].Bool();
    };
    ASSERT_TRUE(Play(60, givesUp, "step 0.5"));

    const auto twoAreLeft = [&] {
        const auto isPlayer = [](const Node& actor) { return actor["team"].Integer() == 0; };
        return std::ranges::count_if(peers[0].State()["actors"].Items(), isPlayer) == 2;
    };
    ASSERT_TRUE(Play(60, twoAreLeft, "step 0.5"));
    EXPECT_TRUE(fallen.IsAt(DUNGEON));
    ExpectAllToWinAndBank();
}

} // namespace
} // namespace vx::game
