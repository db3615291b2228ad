/*
 * Puts single machines and creatures into a running match and judges them by what happens over
 * stepped game time. The fixture starts the match and gives the hero far more health than usual,
 * so that damage shows as a drop in health. Tests that need the hero passive switch his shooting
 * off before anything is spawned. The roaming test stands on the plain match fixture and brings
 * its own zones.
 */
#include "game/actors/ActorInterfaces.h"
#include "game/combat/weapons/ProjectileAnchorController.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

// The parameter serves TEST_P alone. A TEST_F on this fixture must not call GetParam, which has no
// value there.
class MachineTest : public MatchTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        StartMatch();
        Hero().SetMaxHealth(100000);
        Hero().GiveHitPoints(100000);
    }

    static void AllowShooting(bool allowed) { Hero().Input()->SetShootingEnabled(allowed); }

    bool HeroIsHurtWithin(double seconds) {
        // The mark is taken anew at each call, so two calls in a row measure two separate windows.
        const float health = Hero().Health();
        return StepUntil(seconds, [&] { return Hero().Health() < health; });
    }
};

// GoogleTest takes only letters, digits and underscores in a test name and wants each one unique,
// which the listed template names satisfy.
std::string NameOf(const testing::TestParamInfo<const char*>& info) { return info.param; }

using ObstacleTest = MachineTest;

TEST_P(ObstacleTest, HurtsAPlayerInItsLineOfFireAndDrawsNone) {
    // The player starts at z = 3. A lob has no target, so it comes down just ahead of the gun.
    const float z = std::string_view(GetParam()) == "EnemyRoomObstacle_ParabollicBullet" ? 5.0f : 9.0f;
    // The half turn about y points the gun back at the player: from 6 units away at z = 9, or 2 at
    // z = 5.
    const auto obstacle = Game()
                              .InstantiateGameObject(*Content::FindTemplate(GetParam()), {0, 0, z}, Euler(0, 180, 0))
                              .GetComponent<ActorController>();
    EXPECT_TRUE(HeroIsHurtWithin(10));
    // Shooting stays as the match set it here, so full health shows that the hero did not fire at
    // the obstacle.
    EXPECT_EQ(obstacle->Health(), obstacle->MaxHealth());
}

INSTANTIATE_TEST_SUITE_P(Machines, ObstacleTest,
                         testing::Values("EnemyRoomObstacle_FastBullet", "EnemyRoomObstacle_ParabollicBullet",
                                         "EnemyRoomObstacle_PoisonBullet", "EnemyRoomObstacle_SawBlade",
                                         "EnemyRoomObstacle_SlowBullet"),
                         NameOf);

TEST_F(MachineTest, ABarrelGivesWarningAndThenTakesWhatStandsNearWithIt) {
    AllowShooting(false);
    const Ref<ActorController> crate = SpawnEnemy("EnemyDestructibleCrate", {1.5f, 0, 5});
    SpawnEnemy("EnemyExplodingBarrel", {0, 0, 5}).Kill();
    EXPECT_FALSE(HeroIsHurtWithin(0.5));
    // The first window has used up 0.5 s, so the blast must reach the hero between 0.5 and 1.5 s
    // after the kill.
    EXPECT_TRUE(HeroIsHurtWithin(1));
    EXPECT_TRUE(StepUntil(1, [&] { return !crate->IsAlive(); }));
}

TEST_F(MachineTest, AVolleyGoesOnAfterItsShooterDies) {
    AllowShooting(false);
    ActorController& turret = SpawnEnemy("EnemyTurret01", {0, 0, 12});
    int shots = 0;
    Tracked listener;
    turret.GetComponentInChildren<ProjectileAnchorController>()->ProjectileCreated.Add(&listener, [&] { ++shots; });
    // The turret must die with its volley begun; without a first shot the count below would prove
    // nothing.
    ASSERT_TRUE(StepUntil(5, [&] { return shots > 0; }));
    turret.Kill();
    StepSeconds(1);
    EXPECT_GT(shots, 1);
}

using RoamingTest = MatchTest;

TEST_F(RoamingTest, WhatHopsOrBurrowsStaysInItsRoom) {
    StartMatch(R"({ "base": "@templates/zones/SpawnZone" },
                  { "base": "@templates/zones/EndZone", "position": [0, 0, 12], "EndZoneController": { "m_zoneID": 1 } })");
    for (const char* name : {"EnemyCritter", "EnemyRobotMiner01"}) {
        IActorMovement& movement = *SpawnEnemy(name, {0, 0, 10}).Movement();
        // The answer is random, hence 50 draws. The end zone lies at z = 12, just 2 units past the
        // centre asked for.
        for (int i = 0; i < 50; ++i)
            ASSERT_LT(movement.GetRandomMovablePositionInRoom({0, 0, 10}, 5, 10).z, 12) << name;
    }
}

} // namespace
} // namespace vx::game
