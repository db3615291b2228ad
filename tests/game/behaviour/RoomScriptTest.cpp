#include "drive/Screen.h"
#include "game/behaviour/BehaviourTreeController.h"
#include "game/core/ui/DialogStackService.h"
#include "support/CoopTest.h"

namespace vx::game {
namespace {

using RoomScriptTest = CoopTest;

TEST_F(RoomScriptTest, TheBossIntroAndTheVictoryRunToTheirEndOnHostAndGuest) {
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
            script->Succeeded.Add(&listener, [&ended, name = script->Object().Name()] { ended.push_back(name); });
        }
        Teleport(*peer, 15);
    }

    for (Driver* peer : peers) {
        peer->App().MakeCurrent();
        EXPECT_TRUE(Play(1, [] { return IsTextVisible("THE BOSS"); }));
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
    Play(10, [&] { return ended.size() == 4; });
    EXPECT_THAT(ended, testing::ElementsAre("BossIntroScript", "BossIntroScript", "VictoryScript", "VictoryScript"));
}

} // namespace
} // namespace vx::game
