/*
 * Pits the hero against enemies spawned by template name in a running match. One suite takes its
 * parameters from a filter over the network template names, so a new fighter is covered without an
 * edit here, while a second lists its enemies by hand. The last test lets autoplay steer and
 * watches the special button through a click handler.
 */
#include "drive/Screen.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/network/NetworkIds.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

// Every network template that is somebody to fight, as opposed to scenery or a trap.
std::vector<std::string> Fighters() {
    std::vector<std::string> names;
    for (const std::string_view name : NetworkTemplateIds::NAMES) {
        // Only the exact name EnemyChest is dropped, but crates and barrels go by suffix, so a
        // name such as EnemyWoodCrate would be left out too.
        const bool isScenery = name == "EnemyChest" || name.ends_with("Crate") || name.ends_with("Barrel") ||
                               name.starts_with("EnemyRoomObstacle");
        if ((name.starts_with("Enemy") || name.starts_with("BossEnemy")) && !isScenery) names.emplace_back(name);
    }
    return names;
}

class EnemyTest : public MatchTest, public testing::WithParamInterface<std::string> {};

TEST_P(EnemyTest, HurtsAPlayerWhoStandsAboutAndCanBeKilled) {
    StartMatch();
    // With shooting on, the enemy might die before it lands a hit.
    Hero().Input()->SetShootingEnabled(false);
    SpawnEnemy(GetParam(), {2, 0, 12}).Object().LookAt(Hero().Object().Position());
    EXPECT_TRUE(StepUntil(30, [] { return Hero().Health() < Hero().MaxHealth(); }));

    Hero().Input()->SetShootingEnabled(true);
    for (int second = 0; second < 400 && !Game().ActorsForTeam(ENEMY_TEAM).empty(); ++second) {
        // Refilled before each round of autoplay, so that the fight tests whether the enemy can be
        // killed, not whether the hero outlasts it.
        Hero().GiveHitPoints(Hero().MaxHealth());
        Do("autoplay 1");
    }
    EXPECT_TRUE(Game().ActorsForTeam(ENEMY_TEAM).empty());
}

// The template name becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores, without duplicates.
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

using BotTest = MatchTest;

// Its thumb keeps it on the move while another finger presses the button, as a player's two thumbs would.
TEST_F(BotTest, UsesItsSpecialWhileItWalks) {
    StartMatch();
    StepSeconds(3); // until the HUD has come in
    // Spread along x at -4, -2, 0, 2 and 4.
    for (int i = 0; i < 5; ++i) SpawnEnemy("EnemyPolice01", {-4.0f + 2.0f * i, 0, 14});
    const std::optional<Target> button = FindTarget("SpecialButton");
    ASSERT_TRUE(button);
    Button& special = *button->object->GetComponent<Button>();
    const int uses = Hero().SpecialMove()->NumUses();
    bool pressedWhileWalking = false;
    special.Clicked.Add(&special, [&] {
        const bool isSteered = FindComponent<FloatingJoystick>()->GetInputVector() != Vec2(0);
        // Once set, the flag stays set, so a later press while standing still cannot clear it.
        pressedWhileWalking |= isSteered && Input::Touches().size() >= 2;
    });
    for (int second = 0; second < 60 && !pressedWhileWalking; ++second) {
        Hero().GiveHitPoints(Hero().MaxHealth());
        Do("autoplay 1");
    }
    EXPECT_TRUE(pressedWhileWalking);
    // The count falls with use, so it is what remains.
    EXPECT_LT(Hero().SpecialMove()->NumUses(), uses);
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

} // namespace
} // namespace vx::game
