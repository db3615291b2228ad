/*
 * Runs one single-player peer and checks when state changes, triggers, events, destruction and
 * shutdown take effect. A test acts on the session, often checks that nothing has been reported
 * yet, runs a frame and then reads what the pawn or the world's log recorded.
 */
#include "TestPeer.h"

#include "engine/platform/Device.h"

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EntityTest = ReplicationTest;

TEST_F(EntityTest, CallbacksRunAfterTheStepCoalescedAlsoWhilePaused) {
    Pawn& pawn = StartSinglePlayer().Spawn("Ann");
    Time::SetScale(0);
    // Attached has already set the score to 7, but no step has run since, so the one report is 8.
    // Setting 8 again after the step reports nothing.
    pawn.State().score = 8;
    pawn.State().wave.Fire();
    pawn.State().wave.Fire();
    EXPECT_THAT(pawn.scores, IsEmpty());
    Run();
    pawn.State().score = 8;
    Run();
    EXPECT_THAT(pawn.scores, ElementsAre(8));
    EXPECT_EQ(pawn.waves, 1);
}

TEST_F(EntityTest, EventsAreQueuedAndReachDisabledListeners) {
    Pawn& pawn = StartSinglePlayer().Spawn("Ann");
    pawn.SetEnabled(false);
    pawn.Entity()->Send(Shout{1});
    // The sole peer owns the pawn, so this event has no recipient.
    pawn.Entity()->Send(Shout{2}, EntityTargets::EveryoneExceptOwner);
    EXPECT_THAT(pawn.shouts, IsEmpty());
    Run();
    EXPECT_THAT(pawn.shouts, ElementsAre(1));
}

TEST_F(EntityTest, AReusedObjectInheritsNothing) {
    TestPeer& peer = StartSinglePlayer();
    Pawn& first = peer.Spawn("Ann");
    PawnState& gate = peer.Find("Gate")->State();
    gate.partner = first.Entity();
    first.State().partner = first.Entity();
    first.Entity()->Send(Shout{1});
    // The object goes back to the referee's pool while Shout 1 is still queued and two partner
    // references point to its entity.
    Network::Destroy(first.Object());
    EXPECT_THROW(first.Entity()->Send(Shout{2}), std::runtime_error);

    Pawn& second = peer.Spawn("Bob");
    // The checks below prove something only if the pool handed out the same object again.
    ASSERT_EQ(&first, &second);
    Run();
    EXPECT_THAT(second.shouts, IsEmpty());
    EXPECT_THAT(second.scores, ElementsAre(Pawn::STARTING_SCORE));
    EXPECT_FALSE(second.State().partner.Get());
    EXPECT_FALSE(gate.partner.Get());
}

TEST_F(EntityTest, AnEntityMayGoInItsOwnCallbackOrWithItsObject) {
    TestPeer& peer = StartSinglePlayer();
    Pawn& pawn = peer.Spawn("Ann");
    pawn.State().score.Changed.Add(&pawn, [&] { Network::Destroy(pawn.Object()); });
    // The starting score is reported first and its callback destroys the pawn, so the pending
    // trigger must not reach it.
    pawn.State().wave.Fire();
    peer.Find("Lever")->Object().Destroy();
    Run();
    EXPECT_EQ(pawn.waves, 0);
    EXPECT_THAT(peer.Pawns(), ElementsAre("Gate"));
}

TEST_F(EntityTest, AStartDuringTheShutdownWaitsForItsEnd) {
    TestPeer& peer = StartSinglePlayer();
    peer.Log().clear();
    Network::Shutdown();
    Network::StartSinglePlayer();
    Run(2);
    EXPECT_THAT(peer.Log(), ElementsAre("shutdown Disconnected", "detached Gate", "detached Lever", "done",
                                        "attached Gate", "attached Lever"));
}

TEST_F(EntityTest, ClosingTheGameWaitsForTheShutdown) {
    TestPeer& peer = StartSinglePlayer();
    Device::Current().Quitting();
    EXPECT_EQ(Device::Current().quitHolds, 1);
    Run();
    EXPECT_EQ(Device::Current().quitHolds, 0);
    EXPECT_EQ(peer.Log().back(), "done");
}

} // namespace
} // namespace vx::test
