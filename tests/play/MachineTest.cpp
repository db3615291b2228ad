#include "game/actors/ActorInterfaces.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

class MachineTest : public MatchTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        StartMatch();
        Hero().SetMaxHealth(100000);
        Hero().GiveHitPoints(100000);
    }

    static void AllowShooting(bool allowed) { Hero().GetComponent<IActorInput>()->SetShootingEnabled(allowed); }

    bool HeroIsHurtWithin(double seconds) {
        const float health = Hero().Health();
        return StepUntil(seconds, [&] { return Hero().Health() < health; });
    }
};

std::string NameOf(const testing::TestParamInfo<const char*>& info) { return info.param; }

using FighterTest = MachineTest;

TEST_P(FighterTest, KeepsHurtingAStandingPlayerAndCanBeShotDown) {
    AllowShooting(false);
    const Ref<ActorController> enemy = SpawnEnemy(GetParam(), {1, 0, 13});
    EXPECT_FALSE(HeroIsHurtWithin(1)) << "no time to react";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(HeroIsHurtWithin(90)) << "round " << round;
        StepSeconds(2);
    }
    AllowShooting(true);
    EXPECT_TRUE(StepUntil(120, [&] { return !enemy->IsAttached(); }));
}

INSTANTIATE_TEST_SUITE_P(Machines, FighterTest,
                         testing::Values("EnemyCritter", "EnemyDrone01", "EnemyDrone02", "EnemyRobotEasy",
                                         "EnemyRobotModerate", "EnemyRobotHard", "EnemyRobotMiner01",
                                         "EnemyRobotMiner02", "EnemySawBlade", "EnemySpiderling", "EnemyTurret01",
                                         "EnemyTurret02", "BossEnemyMaeBot", "BossEnemySonOfMaeBot"),
                         NameOf);

using ObstacleTest = MachineTest;

TEST_P(ObstacleTest, HurtsAPlayerInItsLineOfFireAndDrawsNone) {
    const auto obstacle = Game()
                              .InstantiateGameObject(*Content::FindTemplate(GetParam()), {0, 0, 9}, Euler(0, 180, 0))
                              .GetComponent<ActorController>();
    EXPECT_TRUE(HeroIsHurtWithin(10));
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
    EXPECT_TRUE(HeroIsHurtWithin(1));
    EXPECT_TRUE(StepUntil(1, [&] { return !crate->IsAttached(); }));
}

using RoamingTest = MatchTest;

TEST_F(RoamingTest, WhatHopsOrBurrowsStaysInItsRoom) {
    StartMatch(R"({ "base": "@templates/zones/SpawnZone" },
                  { "base": "@templates/zones/EndZone", "position": [0, 0, 12], "EndZoneController": { "m_zoneID": 1 } })");
    for (const char* name : {"EnemyCritter", "EnemyRobotMiner01"}) {
        IActorMovement& movement = *SpawnEnemy(name, {0, 0, 10}).Movement();
        for (int i = 0; i < 50; ++i)
            ASSERT_LT(movement.GetRandomMovablePositionInRoom({0, 0, 10}, 5, 10).z, 12) << name;
    }
}

} // namespace
} // namespace vx::game
