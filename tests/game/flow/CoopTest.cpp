#include "support/CoopTest.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/actors/carried/ActorPickupController.h"
#include "game/actors/movement/ActorMovementController.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/network/NetworkService.h"

namespace vx::game {
namespace {

TEST_F(CoopTest, AZoneWaitsForTheTeamButNotForWhoeverHasLeftOrGivenUp) {
    Host(3);
    Driver& leaver = Join();
    Driver& loser = Join();
    EXPECT_EQ(Match().Players().front()->Name.Value(), Game().PlayerProfile().m_name);

    Teleport(loser, 15);
    Teleport(*driver, 15);
    EXPECT_EQ(ZoneID(), 0);
    leaver.Quit();
    driver->App().MakeCurrent();
    EXPECT_TRUE(Play(15, [] { return ZoneID() == 1; }));

    Game().DestroyAllEnemies();
    Play(2);
    Teleport(*driver, 39);
    EXPECT_EQ(ZoneID(), 1);
    GiveUp(loser);
    EXPECT_TRUE(Play(1, [] { return ZoneID() == 2; })) << "on the spectator's side";
    driver->App().MakeCurrent();
    EXPECT_EQ(ZoneID(), 2);
}

// A guest that is held up while the enemies die and go hears of it all at once: the room is still done there, and
// opens.
TEST_F(CoopTest, AGuestHeldUpWhileTheEnemiesDieStillFinishesTheirRoom) {
    Host(2);
    Driver& guest = Join();
    Teleport(*driver, 15);
    Teleport(guest, 15);
    const auto isFighting = [] { return ZoneID() == 1 && !Enemies().empty(); };
    ASSERT_TRUE(Play(5, isFighting)) << "on the guest";
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(5, isFighting));

    Game().DestroyAllEnemies();
    ASSERT_TRUE(StepUntil(5, [] { return Game().ActorsForTeam(ENEMY_TEAM).empty(); })) << "the guest stands still";

    guest.App().MakeCurrent();
    const auto isOpen = [] {
        return std::ranges::any_of(Zones().CurrentZone()->Connections(), &ZoneConnectionController::IsOpen);
    };
    EXPECT_TRUE(Play(2, isOpen)) << "the way on";
}

// Each peer counts a room's heroes for itself, so over a slow link a guest may count the room full only once the host
// has fought it out there. Here the guest's box is shut while the host fights. The room is done on the guest all the
// same, and opens.
TEST_F(CoopTest, AGuestWhoseRoomFillsOnlyAfterItsFightStillFinishesIt) {
    Host(2);
    Driver& guest = Join();
    guest.App().MakeCurrent();
    ZoneController& room = *Zones().Zones().at(1);
    room.BoundingVolume().Collider().SetEnabled(false);
    Teleport(*driver, 15);
    Teleport(guest, 15);
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(5, [] { return ZoneID() == 1 && !Enemies().empty(); }));
    guest.App().MakeCurrent();
    ASSERT_TRUE(Play(5, [] { return !Enemies().empty(); })) << "the host's enemies on the guest";
    ASSERT_FALSE(room.Active());

    driver->App().MakeCurrent();
    Game().DestroyAllEnemies();
    guest.App().MakeCurrent();
    ASSERT_TRUE(Play(5, [] { return Game().ActorsForTeam(ENEMY_TEAM).empty(); })) << "gone on the guest";
    room.BoundingVolume().Collider().SetEnabled(true);
    ASSERT_TRUE(Play(2, [] { return ZoneID() == 1; })) << "the guest's room fills";
    const auto isOpen = [] {
        return std::ranges::any_of(Zones().CurrentZone()->Connections(), &ZoneConnectionController::IsOpen);
    };
    EXPECT_TRUE(Play(2, isOpen)) << "the way on";
}

TEST_F(CoopTest, AWatchedPlayerWhoLeavesTakesTheirCameraAlong) {
    Host(3);
    Driver& leaver = Join(); // watched first, having joined first
    Join();
    GiveUp(*driver);
    EXPECT_EQ(GetService<CameraService>().PushedCameraCount(), 1u);
    leaver.Quit();
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(15, [] { return Match().Players().size() == 2; }));
    Play(1);
    EXPECT_EQ(GetService<CameraService>().PushedCameraCount(), 1u) << "only the camera on the one still watched";
}

TEST_F(CoopTest, ANewcomerTakesThePlaceOfSomeoneWhoLeftBeforeTheStart) {
    Host(3);
    Join().Quit();
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(15, [] { return Match().Players().size() == 1; }));
    Join();
    driver->App().MakeCurrent();
    EXPECT_EQ(Match().ExpectedPlayerActorCount(), 3);
    EXPECT_FALSE(Zones().ActiveZone());
}

TEST_F(CoopTest, TheMatchEndsWhenTheLastLivingPlayerLeaves) {
    Host(2);
    Driver& guest = Join();
    GiveUp(*driver);
    guest.Quit();
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(15, IsHome));
    EXPECT_EQ(Result().WinningTeam, ENEMY_TEAM);
}

TEST_F(CoopTest, AHostWhoQuitsGetsHomeAndTheGuestPlaysOnAloneInTheSameDungeon) {
    Host(2);
    Driver& guest = Join();
    Teleport(*driver, 15);
    Teleport(guest, 15);
    Player().Coins.SetValue(12);
    Game().PauseGame();
    GetService<NetworkService>().Error("Any", "dialog");

    driver->App().MakeCurrent();
    Match().EndMatch(ENEMY_TEAM, false);
    EXPECT_TRUE(Play(5, IsHome)) << "the guest is not waited for";

    guest.App().MakeCurrent();
    ASSERT_TRUE(Play(15, [] { return Network::IsSinglePlayer() && Zones().ActiveZone(); }));
    EXPECT_EQ(Scenes::Current(), SCENE);
    EXPECT_EQ(SavedRun().gameDefinitionKey, Game().DefinitionOfScene(SCENE)->Key());
    EXPECT_EQ(ZoneID(), 1);
    EXPECT_EQ(Player().Coins, 12);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GetService<DialogStackService>().Empty());
}

TEST_F(CoopTest, AGuestWhoLosesTheHostAfterTheEndGoesHome) {
    Host(2);
    Driver& guest = Join();
    Match().EndMatch(ENEMY_TEAM, false);
    driver->Quit();
    guest.App().MakeCurrent();
    EXPECT_TRUE(Play(15, IsHome));
    Play(1);
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(CoopTest, AGuestSeesObstaclesAndSplitCopiesAsTheHostDoes) {
    Host(2);
    Driver& guest = Join();
    Hero().Input()->SetShootingEnabled(false);
    driver->App().MakeCurrent();
    Hero().Input()->SetShootingEnabled(false);
    const std::string obstacle = "EnemyRoomObstacle_ParabollicBullet";
    Game().InstantiateGameObject(*Content::FindTemplate(obstacle), {4, 0, 8}, {});
    SpawnEnemy("EnemySpiderling", {-4, 0, 8}).Kill();
    ASSERT_TRUE(Play(6, [] { return Enemies().size() == 2; }));
    Play(1);

    guest.App().MakeCurrent();
    EXPECT_TRUE(std::ranges::any_of(FindComponents<ActorController>(),
                                    [&](const auto& actor) { return actor->Object().Name() == obstacle; }));
    ASSERT_EQ(Enemies().size(), 2u);
    for (const auto& copy : Enemies()) EXPECT_NEAR(copy->Object().LocalScale().x, 0.5f, 0.01f);
}

TEST_F(CoopTest, AGuestSeesItsTrafficAndWhoHasGivenUp) {
    Host(2);
    Driver& guest = Join();
    auto& ui = GetService<UserInterfaceService>();
    const auto label = Instantiate(*ui.DebugPerformanceMetricsHud(), &ui.HudParent()).GetComponent<Text>();
    Play(1.5);
    EXPECT_THAT(label->GetText(), testing::MatchesRegex("Ping: [0-9.e-]+ In: [1-9][0-9]* Out: [1-9][0-9]*"));

    GiveUp(*driver);
    guest.App().MakeCurrent();
    EXPECT_EQ(GetService<NetworkService>().PlayersWithGameOver(), 1);
}

// At the end of a run the host lingers while its guests leave, with the zones gone. A miner that goes under meanwhile
// has no room to look for a place in, and stays where it went down.
TEST_F(CoopTest, AMinerThatBurrowsWhileTheHostLingersStaysWhereItWentDown) {
    Host(2);
    Join();
    driver->App().MakeCurrent();
    const Ref<ActorController> miner = SpawnEnemy("EnemyRobotMiner01", {0, 0, 10});
    Play(1);
    // The guest, no longer stepped, never hears of the end and keeps the host waiting.
    Match().EndMatch(ENEMY_TEAM);
    ASSERT_TRUE(StepUntil(10, [] { return !Zones().SpawnZone(); }));
    ASSERT_TRUE(miner);
    const Vec3 start = miner->Object().Position();
    dynamic_cast<ActorMovementController&>(*miner->Movement()).StartMovement();
    // Past the sinking, to where it looks for a place.
    StepSeconds(0.6);
    ASSERT_TRUE(miner) << "the host did not linger";
    EXPECT_TRUE(miner->Movement()->IsMoving());
    EXPECT_LT(Distance(Flat(miner->Object().Position()), Flat(start)), 0.01f);
}

// Where one peer sees the key: on a carrier, or on the ground.
struct Sighting {
    EntityId carrier = 0;
    Vec3 position;
};

Sighting SeeTheKey(Driver& peer) {
    World& asked = World::Current();
    peer.App().MakeCurrent();
    const auto key = FindComponent<ActorPickupButtonController>();
    Sighting sighting{.position = key->Object().Position()};
    for (const auto& actor : FindComponents<ActorController>()) {
        if (key->Object().IsWithin(actor->Object())) sighting = {.carrier = actor->Entity().Id()};
    }
    asked.MakeCurrent();
    return sighting;
}

class KeyTest : public CoopTest {
protected:
    void SetUp() override {
        options.lossPercent = 20;
        options.delayMilliseconds = 40;
        pace = 3;
        dungeon += R"(, { "base": "@templates/pickups/Pickup_Key", "position": [2, 0, 7] })";
    }

    // Both peers have the same carrier, or both have the key on the same spot of the ground.
    bool Agree(EntityId carrier) {
        const Sighting host = SeeTheKey(*driver), guest = SeeTheKey(*guests.front().game);
        return host.carrier == carrier && guest.carrier == carrier &&
               (carrier != 0 || Distance(host.position, guest.position) < 0.01f);
    }

    // The player's actor of that peer, made current, and a step away from the key.
    ActorController& StandAside(Driver& peer) {
        peer.App().MakeCurrent();
        Hero().Input()->SetShootingEnabled(false);
        Hero().Movement()->SetPosition({Player().SlotIndex() == 0 ? -4.0f : 4.0f, 0, 2});
        return Hero();
    }

    void StepOntoTheKey(ActorController& hero) {
        hero.Movement()->SetPosition(Flat(FindComponent<ActorPickupButtonController>()->Object().Position()));
    }

    std::string Describe() {
        std::string text;
        for (Driver* peer : {driver.get(), guests.front().game.get()}) {
            const Sighting seen = SeeTheKey(*peer);
            peer->App().MakeCurrent();
            text += fmt::format("carrier {} at {} {} {} phase {}; ", seen.carrier, seen.position.x, seen.position.y,
                                seen.position.z,
                                static_cast<int>(FindComponent<ActorPickupButtonController>()->CurrentPhase()));
        }
        return text;
    }

    static Node Ask(Driver& peer, std::string_view command) {
        return Node::Parse(peer.Execute(command).Dump(), "answer");
    }
};

// Each peer in turn takes the key and puts it down with the action button, and every fourth time both reach for it at
// once. The owner's word decides, so each round ends alike on both.
TEST_F(KeyTest, TakesAndDropsEndAlikeOnBothPeersOverALossyLink) {
    Host(2);
    Driver& guest = Join();
    const std::array<Driver*, 2> peers{driver.get(), &guest};
    std::array<EntityId, 2> heroes{};
    for (int i = 0; i < 2; ++i) heroes[i] = StandAside(*peers[i]).Entity().Id();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const int taker = round % 2;
        if (round % 4 == 3) StepOntoTheKey(StandAside(*peers[1 - taker]));
        StepOntoTheKey(StandAside(*peers[taker]));
        ASSERT_TRUE(Play(10, [&] { return Agree(heroes[0]) || Agree(heroes[1]); }));

        // Whoever lost the race walks off before the winner puts it down, and then walks off too.
        const int holder = SeeTheKey(*driver).carrier == heroes[0] ? 0 : 1;
        StandAside(*peers[1 - holder]);
        Play(1);
        EXPECT_TRUE(Ask(*peers[holder], "tap DROP")["ok"].Bool());
        StandAside(*peers[holder]);
        ASSERT_TRUE(Play(10, [&] { return Agree(0); })) << Describe();
    }
}

// Put down at the carrier's feet, the key stays there while the carrier stands still, and comes back once it has
// stepped off and on again. A teammate who steps onto it meanwhile takes it.
TEST_F(KeyTest, WhoPutsTheKeyDownTakesItAgainOnlyAfterSteppingOffIt) {
    Host(2);
    Driver& guest = Join();
    const std::array<Driver*, 2> peers{driver.get(), &guest};
    std::array<EntityId, 2> heroes{};
    for (int i = 0; i < 2; ++i) heroes[i] = StandAside(*peers[i]).Entity().Id();
    for (int carrier = 0; carrier < 2; ++carrier) {
        SCOPED_TRACE(fmt::format("carried by peer {}", carrier));
        const int teammate = 1 - carrier;
        StepOntoTheKey(StandAside(*peers[carrier]));
        ASSERT_TRUE(Play(10, [&] { return Agree(heroes[carrier]); }));
        EXPECT_TRUE(Ask(*peers[carrier], "tap DROP")["ok"].Bool());
        ASSERT_TRUE(Play(10, [&] { return Agree(0); })) << Describe();
        EXPECT_FALSE(Play(3, [&] { return !Agree(0); })) << "taken again where it was put down: " << Describe();

        StepOntoTheKey(StandAside(*peers[teammate]));
        ASSERT_TRUE(Play(10, [&] { return Agree(heroes[teammate]); })) << Describe();
        StandAside(*peers[carrier]);
        EXPECT_TRUE(Ask(*peers[teammate], "tap DROP")["ok"].Bool());
        ASSERT_TRUE(Play(10, [&] { return Agree(0); })) << Describe();

        StandAside(*peers[teammate]);
        Play(1);
        StepOntoTheKey(StandAside(*peers[teammate]));
        ASSERT_TRUE(Play(10, [&] { return Agree(heroes[teammate]); }))
            << "not taken after stepping off: " << Describe();
        EXPECT_TRUE(Ask(*peers[teammate], "tap DROP")["ok"].Bool());
        ASSERT_TRUE(Play(10, [&] { return Agree(0); })) << Describe();
        StandAside(*peers[teammate]);
        Play(1);
    }
}

// The guest asks to put the key down, but its request comes late, as one does that was lost and sent again while the
// guest's death went ahead of it: by then the host carries the key, and keeps it.
TEST_F(KeyTest, ALateRequestToPutTheKeyDownLeavesItWithWhoeverHasTakenItSince) {
    Host(2);
    Driver& guest = Join();
    const EntityId host = StandAside(*driver).Entity().Id();
    ActorController& guestHero = StandAside(guest);
    StepOntoTheKey(guestHero);
    ASSERT_TRUE(Play(10, [&] { return Agree(guestHero.Entity().Id()); }));
    EXPECT_TRUE(Ask(guest, "tap DROP")["ok"].Bool());
    StandAside(guest);
    ASSERT_TRUE(Play(10, [&] { return Agree(0); })) << Describe();
    StepOntoTheKey(StandAside(*driver));
    ASSERT_TRUE(Play(10, [&] { return Agree(host); })) << Describe();

    guest.App().MakeCurrent();
    const auto key = FindComponent<ActorPickupButtonController>();
    key->Entity()->Send(PickupDropEvent{.position = guestHero.Object().Position(), .carrier = guestHero.Entity()},
                        EntityTargets::OnlyOwner);
    EXPECT_FALSE(Play(3, [&] { return !Agree(host); })) << Describe();
}

TEST_F(KeyTest, AGuestWhoseKeyOpensAForceFieldGetsItsSpecialButtonBack) {
    dungeon += R"(, { "base": "@templates/doors/Key_Barrier", "position": [0, 0, 10] })";
    Host(2);
    Driver& guest = Join();
    StandAside(*driver);
    ActorController& hero = StandAside(guest);
    const auto shows = [&](std::string_view what, std::string_view text) {
        const std::vector<Node> items = Ask(guest, "state")[what].Items();
        return std::ranges::any_of(items, [&](const Node& item) { return item.Text() == text; });
    };
    ASSERT_TRUE(Play(15, [&] { return shows("buttons", "SpecialButton"); })) << "the HUD is not revealed";
    StepOntoTheKey(hero);
    ASSERT_TRUE(Play(10, [&] { return Agree(hero.Entity().Id()); }));
    EXPECT_TRUE(shows("texts", "DROP"));

    hero.Movement()->SetPosition({0, 0, 10});
    ASSERT_TRUE(Play(10, [] { return !FindComponent<ActorPickupButtonController>(); }));
    Play(0.5);
    EXPECT_FALSE(shows("texts", "DROP"));
    EXPECT_TRUE(shows("buttons", "SpecialButton"));
}

} // namespace
} // namespace vx::game
