/*
 * Plays sessions between hosts and clients over loopback and compares what the peers recorded. The
 * peers are separate worlds and Network calls go to the current one, so the latest Find, Log or
 * Enter decides which peer acts. Tests wait with RunUntil for the expected result, and some then
 * run extra frames so that anything surplus would show. A peer takes its settings when it is
 * built, so a test changes them before adding the peer.
 */
#include "TestPeer.h"

#include "engine/animation/Animator.h"
#include "support/SilentLink.h"

#include <csignal>
#include <numeric>
#include <sys/wait.h>

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using SessionTest = ReplicationTest;

TEST_F(SessionTest, ThreePeersAgreeOverABadLink) {
    settings.lossPercent = 25;
    settings.delayMilliseconds = 100;
    TestPeer& host = StartHost();
    const std::array all{&host, &Join(host), &Join(host)};
    const std::array<std::string, 3> names{"Ann", "Bob", "Cat"};
    for (int i = 0; i < 3; ++i) all[i]->Spawn(names[i]);

    constexpr int FRAMES = 120;
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int i = 0; i < 3; ++i) {
            // Find also makes this peer's world the current one, so the spawning and destroying
            // below happen on the right peer.
            Pawn& own = *all[i]->Find(names[i]);
            own.State().score = frame;
            own.Object().SetPosition(Vec3(i, 0, frame * 0.1f));
            own.Entity()->Send(Shout{frame});
            if (frame % 10 == 9) own.State().wave.Fire();
            // Created and destroyed within one frame, yet each peer must still hear of all three
            // sparks, as the count of "detached Spark" below demands.
            if (frame == 60) Network::Destroy(all[i]->Spawn("Spark").Object());
        }
        Run();
    }

    const auto agrees = [&](TestPeer* peer) {
        // Five are Gate, Lever and the three named pawns, so the sparks must be gone. The counts
        // are compared with >= because a surplus should fail the exact checks below and not stall
        // the wait.
        return peer->Pawns().size() == 5 && std::ranges::all_of(std::array{0, 1, 2}, [&](int i) {
                   const Ref<Pawn> pawn = peer->Find(names[i]);
                   return pawn && pawn->State().score == FRAMES - 1 && Count(pawn->shouts) >= FRAMES &&
                          pawn->waves >= FRAMES / 10 && pawn->Object().Position() == Vec3(i, 0, (FRAMES - 1) * 0.1f);
               });
    };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(all, agrees); }));
    // Gives repeated or late messages time to arrive before shouts and waves are compared exactly:
    // 0 to 119 in order, and 12 waves from frames 9, 19 up to 119.
    Run(30);
    std::vector<int> eachOnce(FRAMES);
    std::iota(eachOnce.begin(), eachOnce.end(), 0);
    for (TestPeer* peer : all) {
        EXPECT_EQ(std::ranges::count(peer->Log(), "detached Spark"), 3);
        for (const std::string& name : names) {
            EXPECT_EQ(peer->Find(name)->shouts, eachOnce);
            EXPECT_EQ(peer->Find(name)->waves, FRAMES / 10);
        }
    }
    all[1]->Enter();
    // The ping is in seconds. A single delay of 0.1 would not pass, so the figure has to cover
    // more than one direction.
    EXPECT_GT(Network::Ping(), 0.15f);
}

TEST_F(SessionTest, ALateJoinerGetsWhatStillLivesInOrder) {
    TestPeer& host = StartHost();
    TestPeer& early = Join(host);
    Pawn& bob = early.Spawn("Bob", {1, 0, 2});
    bob.State().score = 40;
    bob.State().wave.Fire();
    // The wave must be over before the late peer joins, or its count of 0 below would not show
    // that past triggers are not replayed.
    ASSERT_TRUE(RunUntil([&] { return host.Find("Bob") && host.Find("Bob")->waves == 1; }));
    host.Spawn("Ann").State().partner = host.Find("Bob")->Entity();
    Network::Destroy(host.Spawn("Spark").Object());
    Network::Destroy(host.Find("Lever")->Object());
    host.Find("Gate")->State().score = 3;

    TestPeer& late = Join(host);
    ASSERT_TRUE(RunUntil([&] { return late.Find("Ann"); }));
    EXPECT_THAT(late.Log(), ElementsAre("attached Gate", "attached Bob", "attached Ann"));
    // Counts pawn components in the scene, not entities: the late peer's own copy of Lever has to
    // be gone too, not merely left unattached.
    EXPECT_EQ(FindComponents<Pawn>().size(), 3u);
    EXPECT_THAT(late.Find("Gate")->scores, ElementsAre(3));
    EXPECT_THAT(late.Find("Bob")->scores, ElementsAre(40));
    EXPECT_EQ(late.Find("Bob")->waves, 0);
    EXPECT_EQ(late.Find("Bob")->Object().Position(), Vec3(1, 0, 2));
    EXPECT_EQ(late.Find("Ann")->State().partner.Get(), late.Find("Bob")->Entity());
}

TEST_F(SessionTest, OnlyTheOwnerChangesAndDestroysAndItsLastWordArrives) {
    TestPeer& host = StartHost();
    TestPeer& owner = Join(host);
    TestPeer& other = Join(host);
    Pawn& bob = owner.Spawn("Bob");
    ASSERT_TRUE(RunUntil([&] { return other.Find("Bob"); }));
    EXPECT_THAT(other.Find("Bob")->scores, ElementsAre(Pawn::STARTING_SCORE));

    // Neither this change nor the destruction may take effect, since this peer does not own Bob.
    // The two events after them are allowed and serve as the sign that messages have got through.
    other.Find("Bob")->State().score = 99;
    Network::Destroy(other.Find("Bob")->Object());
    other.Find("Bob")->Entity()->Send(Shout{5}, EntityTargets::OnlyOwner);
    Network::Send(Shout{6}, GlobalTargets::OnlyServer);
    ASSERT_TRUE(RunUntil([&] { return !bob.shouts.empty(); }));
    // A few more frames, in case the forbidden change or destruction is still on its way.
    Run(6);
    EXPECT_EQ(host.Find("Bob")->State().score, Pawn::STARTING_SCORE);
    EXPECT_TRUE(host.Find("Bob")->shouts.empty());
    EXPECT_EQ(host.Log().back(), "shout 6");
    EXPECT_EQ(owner.Log().back(), "attached Bob");

    bob.State().score = 0;
    // Reading the owner's log last has left its world current, as this call needs. The score was
    // set in the same frame, and "at 0" shows that it arrived before the detachment.
    Network::Destroy(bob.Object(), Label{"beaten"});
    EXPECT_TRUE(RunUntil([&] { return other.Log().back() == "detached Bob beaten at 0"; }));
}

TEST_F(SessionTest, AnimatorParametersFollowTheOwners) {
    TestPeer& host = StartHost();
    TestPeer& client = Join(host);
    Animator& own = *host.Find("Gate")->GetComponent<Animator>();
    own.SetBool("Moving", true);
    own.SetTrigger("Hit");
    own.ResetTrigger("Hit"); // as a transition would, before the step reads it

    Animator& remote = *client.Find("Gate")->GetComponent<Animator>();
    ASSERT_TRUE(RunUntil([&] { return remote.GetBool("Moving"); }));
    EXPECT_TRUE(remote.TakeLatchedTrigger("Hit"));
    // The trigger was taken once above; these frames would bring it back if it were sent or
    // latched again.
    Run(10);
    EXPECT_FALSE(remote.TakeLatchedTrigger("Hit"));
}

TEST_F(SessionTest, AFightMovesSmoothlyWithinTheBandwidthBudget) {
    constexpr int MOVERS = 60, FRAMES = 120;
    constexpr float STRIDE = 0.1f;
    TestPeer& host = StartHost();
    TestPeer& client = Join(host);
    std::vector<Ref<Pawn>> movers;
    for (int i = 0; i < MOVERS; ++i) movers.push_back(host.Spawn(std::to_string(i)));
    const auto advance = [&] {
        for (const Ref<Pawn>& pawn : movers) pawn->Object().SetPosition(pawn->Object().Position() + FORWARD * STRIDE);
        Run();
    };
    // Lets the movement on the client settle before its steps are measured.
    for (int frame = 0; frame < 30; ++frame) advance();

    const GameObject& shown = client.Find("0")->Object();
    const std::uint64_t bytesBefore = Network::BytesReceived();
    for (int frame = 0; frame < FRAMES; ++frame) {
        const float before = shown.Position().z;
        advance();
        // What is shown must advance by 0.075 to 0.125 in each frame, so neither a pause nor a
        // jump to catch up passes.
        ASSERT_NEAR(shown.Position().z - before, STRIDE, STRIDE / 4) << "in frame " << frame;
    }
    client.Enter();
    // Bytes per second of game time at the client, for all sixty movers together.
    EXPECT_LT((Network::BytesReceived() - bytesBefore) / (FRAMES * Time::FIXED_STEP), 32000);

    const Vec3 far = shown.Position() + RIGHT * 20.0f;
    movers[0]->Object().SetPosition(far);
    // The first position with another x must already be the target: a jump of 20 is shown at once,
    // not drawn out over interpolated frames in between.
    ASSERT_TRUE(RunUntil([&] { return shown.Position().x != 0; }));
    EXPECT_EQ(shown.Position(), far);
}

TEST_F(SessionTest, MoreThanOneRoundCanCarryStillAllArrives) {
    TestPeer& host = StartHost();
    TestPeer& client = Join(host);
    std::vector<Ref<Pawn>> crowd;
    for (int i = 0; i < 600; ++i) crowd.push_back(host.Spawn("Extra"));
    // The condition itself moves the crowd, so each check by RunUntil adds one more move to send.
    const auto allHaveMoved = [&] {
        for (const Ref<Pawn>& pawn : crowd) pawn->Object().SetPosition(pawn->Object().Position() + UP);
        client.Enter();
        const auto hasMoved = [](const Ref<NetworkEntity>& entity) { return entity->Object().Position().y > 10; };
        // Gate and Lever never move, so the count can match only when each of the 600 has been
        // seen above 10, after at least eleven moves.
        return std::ranges::count_if(Network::Entities(), hasMoved) == Count(crowd);
    };
    EXPECT_TRUE(RunUntil(allHaveMoved));
}

TEST_F(SessionTest, TwoHostsOnOneMachineAreBothListed) {
    TestPeer& first = StartHost();
    TestPeer& second = StartHost();
    Join(second);
    // The addresses exist only once the hosts run, and the searching peer copies this list when it
    // is added below.
    settings.findHosts = {first.Address(), second.Address()};
    const SessionList& sessions = AddPeer().Rules().sessions;
    Network::StartClient();
    ASSERT_TRUE(RunUntil([&] { return sessions.size() == 2; }));
    for (const auto& [id, session] : sessions) {
        EXPECT_EQ(id.size(), 36u);
        EXPECT_EQ(session.hostName, "Yard");
        EXPECT_EQ(session.hostData.As<Label>()->text, "for two");
        // A host counts itself, so the first has one connection and the second, which was joined,
        // has two.
        EXPECT_EQ(session.connectionsCurrent, session.endpoint == first.Address() ? 1 : 2);
    }
}

TEST_F(SessionTest, APortInUseIsAFailureToStart) {
    // The first host is built before the assignment and gets a free port; the second is built
    // after it and asks for the same one.
    settings.port = StartHost().Address().port;
    TestPeer& second = StartHost();
    EXPECT_THAT(second.Log(), ElementsAre("start failed", "shutdown Error", "done"));
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(SessionTest, TheUnwelcomeAreRefused) {
    TestPeer& host = StartHost();
    const auto isRefused = [&](int version) {
        TestPeer& client = StartJoining(host.Address(), version);
        return RunUntil([&] { return !client.Log().empty(); }) && client.Log().front() == "refused";
    };
    EXPECT_TRUE(isRefused(2)) << "another version";
    host.Rules().welcomes = false;
    EXPECT_TRUE(isRefused(1)) << "by the game";
    host.Rules().welcomes = true;
    // The refused client's world is still current here, and the session to close is the host's.
    host.Enter();
    Network::SetSessionOpen(false);
    EXPECT_TRUE(isRefused(1)) << "a closed session";
    EXPECT_THAT(host.Log(), ElementsAre("attached Gate", "attached Lever"));
}

TEST_F(SessionTest, LinksThatNeverSayHelloMakeRoomForThoseWhoDo) {
    TestPeer& host = StartHost();
    // Takes up every link before the real client asks, so it can get in only if a silent one is
    // dropped.
    const SilentCrowd silent(host.Address(), MAX_LINKS);
    ASSERT_TRUE(RunUntil([&] { return silent.AreAllLinked(); }));
    TestPeer& client = StartJoining(host.Address());
    EXPECT_TRUE(RunUntil([&] { return client.Find("Gate"); }));
    EXPECT_THAT(client.Log(), testing::Not(testing::Contains("failed")));
}

TEST_F(SessionTest, ALeavingClientIsHeardOutAndTakesItsEntitiesAlong) {
    TestPeer& host = StartHost();
    TestPeer& staying = Join(host);
    TestPeer& leaving = Join(host);
    leaving.Spawn("Bob");
    // Sent immediately before the shutdown, and still has to reach the staying client by way of
    // the host.
    leaving.Find("Gate")->Entity()->Send(Shout{1});
    // Find has made the leaving peer's world current, so this shuts down that client and not the
    // host.
    Network::Shutdown();
    ASSERT_TRUE(RunUntil([&] { return staying.Log().back() == "detached Bob" && !leaving.IsRunning(); }));
    EXPECT_THAT(staying.Find("Gate")->shouts, ElementsAre(1));
    EXPECT_THAT(host.Pawns(), UnorderedElementsAre("Gate", "Lever"));
}

TEST_F(SessionTest, AKilledHostIsNoticedWithinSixSeconds) {
    const Endpoint address = StartHost().Address();
    // The child process inherits the running host and steps it on. The address was copied
    // beforehand because the parent drops its own host below.
    const pid_t hostProcess = fork();
    if (hostProcess == 0) {
        Run(60 * 60);
        // Leaves without the cleanup and test reporting that belong to the parent process.
        _exit(0);
    }
    peers.clear(); // the host lives on in the other process

    TestPeer& client = StartJoining(address);
    // Kept in a variable because a failing ASSERT returns at once and would leave the child
    // process running.
    const bool joined = RunUntil([&] { return client.Find("Gate"); });
    kill(hostProcess, SIGKILL);
    waitpid(hostProcess, nullptr, 0);
    ASSERT_TRUE(joined);

    client.Log().clear();
    EXPECT_TRUE(RunUntil([&] { return !client.IsRunning(); }, 6));
    EXPECT_THAT(client.Log(),
                ElementsAre("disconnected", "shutdown Timeout", "detached Gate", "detached Lever", "done"));
}

} // namespace
} // namespace vx::test
