/*
 * A host and a guest play the same scripted boss rooms, and the tests check that the scripts run
 * to their end on both. Hero(), Game(), IsTextVisible() and the like answer for whichever App is
 * current, so MakeCurrent() has to come before each group of questions to a peer. The dungeon or
 * scene is chosen before Host(), and the guest joins before anyone is teleported into the boss
 * room. Kills are made on the host, and their results are then looked for on both peers.
 */
#include "drive/Screen.h"
#include "engine/animation/Animator.h"
#include "game/behaviour/BehaviourTreeController.h"
#include "game/core/ui/DialogStackService.h"
#include "support/CoopTest.h"

namespace vx::game {
namespace {

using RoomScriptTest = CoopTest;

TEST_F(RoomScriptTest, TheBossIntroAndTheVictoryRunToTheirEndOnHostAndGuest) {
    // Entering the boss zone starts the intro through the activated event, and clearing it starts
    // the victory script by name. Both scripts are children of the zone.
    dungeon = R"(
        { "base": "@templates/zones/SpawnZone" },
        { "base": "@templates/zones/EnemyZone", "position": [0, 0, 12],
          "EnemyZoneController": { "m_zoneID": 1, "m_zoneType": "BOSS", "m_enemiesPrefab": ["@templates/dungeons/yard/crews/Kingpin"],
            "m_activatedEvent": [{ "on": "BossIntroScript", "call": "StartBehaviourTree" }], "m_completedBehaviourTree": "VictoryScript" },
          "children": [{ "base": "@templates/scripts/BossIntroScript" }, { "base": "@templates/scripts/VictoryScript" }] },
        { "base": "@templates/zones/EndZone", "position": [0, 0, 30], "EndZoneController": { "m_zoneID": 2 } })";
    Host(2);
    const std::array peers{driver.get(), &Join()};
    const Tracked listener;
    std::vector<std::string> ended;
    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        for (const auto& script : FindComponents<BehaviourTreeController>()) {
            // Subscribing before the teleport makes sure that no ending is missed. The name is
            // copied into the callback, while the list is shared by both peers and therefore
            // records the order across them.
            script->Succeeded.Add(&listener, [&ended, name = script->Object().Name()] { ended.push_back(name); });
        }
        Teleport(*peer, 15);
    }

    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        EXPECT_TRUE(Play(1, [] { return IsTextVisible("THE BOSS"); }));
        // The intro holds the player's input, and the check after both intros have ended makes
        // sure that each peer gets it back.
        EXPECT_FALSE(Hero().IsInputAttached());
    }
    ASSERT_TRUE(Play(6, [&] { return ended.size() == 2; }));
    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        EXPECT_TRUE(Hero().IsInputAttached());
        EXPECT_TRUE(Play(2, [] { return GetService<DialogStackService>().Empty(); }));
    }

    driver->App().MakeCurrent();
    Game().DestroyAllEnemies();
    // A timeout is not checked here, because the comparison below then fails and prints which
    // scripts did end. Its order also proves that no victory script ended before both intros.
    Play(10, [&] { return ended.size() == 4; });
    EXPECT_THAT(ended, testing::ElementsAre("BossIntroScript", "BossIntroScript", "VictoryScript", "VictoryScript"));
}

// The mechanics dungeon's last room: only the host has the foreman to direct, and each peer walks out its own player.
TEST_F(RoomScriptTest, TheForemansEntranceAndTheWalkOutToWinPlayOnHostAndGuest) {
    // The z coordinate from which the positions in the last room are measured: the players arrive
    // at 195, and walking out means getting beyond 206.
    constexpr float STAGE = 192;
    scene = "TEST_Mechanics_Dungeon";
    Host(2);
    const std::array peers{driver.get(), &Join()};
    for (Driver* peer : peers) Teleport(*peer, STAGE + 3);
    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        EXPECT_TRUE(Play(2, [] { return IsTextVisible("BOSS FIGHT"); }));
        ASSERT_EQ(Enemies().size(), 1u);
        EXPECT_TRUE(Enemies()[0]->Animator()->GetBool("Moving")) << "he stamps on every peer";
    }

    driver->App().MakeCurrent();
    const Ref<ActorController> foreman = Enemies()[0];
    // The foreman's input stays detached while the entrance directs him. Waiting for it to return
    // keeps the kill from cutting the entrance short.
    EXPECT_FALSE(foreman->IsInputAttached());
    ASSERT_TRUE(Play(5, [&] { return foreman->IsInputAttached(); }));
    foreman->Kill();

    std::array<bool, 2> announced{}, walkedOut{};
    // Both facts may hold for only a moment, so they are latched with |= on each step. The match
    // and the player's actor are tested before Hero() is used, as a peer may already have left the
    // match. The host is made current again before the stepping goes on.
    const auto watch = [&] {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            peers[i]->App().MakeCurrent();
            announced[i] |= IsTextVisible("LET'S GO");
            walkedOut[i] |= Game().Match() && Player().Actor() && Hero().Object().Position().z > STAGE + 14;
        }
        driver->App().MakeCurrent();
        return std::ranges::all_of(walkedOut, std::identity{});
    };
    EXPECT_TRUE(Play(10, watch));
    // The wait ends on the walk-out alone, so this adds that the announcement had appeared on both
    // peers by then.
    EXPECT_THAT(announced, testing::Each(true));
    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        EXPECT_TRUE(Play(10, &IsHome));
        EXPECT_EQ(Result().WinningTeam, FRIENDLY_TEAM);
    }
}

} // namespace
} // namespace vx::game
