#include "game/network/NetworkIds.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

// Every network template that is somebody to fight, as opposed to scenery or a trap.
std::vector<std::string> Fighters() {
    std::vector<std::string> names;
    for (const std::string_view name : NetworkTemplateIds::NAMES) {
        const bool isScenery = name == "EnemyChest" || name.ends_with("Crate") || name.ends_with("Barrel") ||
                               name.starts_with("EnemyRoomObstacle");
        if ((name.starts_with("Enemy") || name.starts_with("BossEnemy")) && !isScenery) names.emplace_back(name);
    }
    return names;
}

class EnemyTest : public MatchTest, public testing::WithParamInterface<std::string> {};

TEST_P(EnemyTest, HurtsAPlayerWhoStandsAboutAndCanBeKilled) {
    StartMatch();
    Hero().Input()->SetShootingEnabled(false);
    SpawnEnemy(GetParam(), {2, 0, 12}).Object().LookAt(Hero().Object().Position());
    EXPECT_TRUE(StepUntil(30, [] { return Hero().Health() < Hero().MaxHealth(); }));

    Hero().Input()->SetShootingEnabled(true);
    for (int second = 0; second < 400 && !Game().ActorsForTeam(ENEMY_TEAM).empty(); ++second) {
        Hero().GiveHitPoints(Hero().MaxHealth());
        Do("autoplay 1");
    }
    EXPECT_TRUE(Game().ActorsForTeam(ENEMY_TEAM).empty());
}

INSTANTIATE_TEST_SUITE_P(, EnemyTest, testing::ValuesIn(Fighters()), [](const auto& test) { return test.param; });

class SkirmisherTest : public EnemyTest {};

TEST_P(SkirmisherTest, ChangesPlaceInPlainViewOfThePlayer) {
    StartMatch();
    Hero().Input()->SetShootingEnabled(false);
    const Vec3 start{0, 0, 9};
    const GameObject& enemy = SpawnEnemy(GetParam(), start).Object();
    EXPECT_TRUE(StepUntil(8, [&] { return Distance(Flat(enemy.Position()), start) > 1; }));
}

INSTANTIATE_TEST_SUITE_P(, SkirmisherTest,
                         testing::Values("EnemyMohawkGirl", "EnemyPolice01", "EnemyJetpacker", "EnemyCritter",
                                         "BossEnemySnakeBojo"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace vx::game
