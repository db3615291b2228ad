/*
 * Weapons are fired by dummies in an open arena, and the shots are judged by heading, speed,
 * number and the health they take. Upgrades are passed as bonuses when the shooter is created,
 * before the weapon is armed and fired. Shots, actors and weapons come from pools, so several
 * tests fire twice or reuse a body to make sure that nothing of its former use remains. Each
 * expected health is a sum that fails if a hit is missed, doubled or credited wrongly.
 */
#include "engine/ui/Text.h"
#include "game/combat/buffs/IBuff.h"
#include "game/combat/weapons/WeaponAids.h"
#include "game/core/ui/UserInterfaceService.h"
#include "support/Arena.h"

namespace vx::game {
namespace {

using WeaponTest = Arena;

// Of the shots in flight, in whole degrees from north.
std::vector<int> Headings(std::string_view name) {
    std::vector<int> headings;
    for (const auto& shot : EntitiesNamed(name))
        headings.push_back(RoundToInt(SignedAngle(FORWARD, Flat(shot->Forward()), UP)));
    return headings;
}

TEST_F(WeaponTest, EnemyPatternsTurnTowardTheTarget) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"SingleShot", {0}},          {"TwinShot", {0, 0}},
        {"BurstShot", {0, 0, 0}},     {"SweepShot", {-30, -15, 0, 15, 30}},
        {"SpreadShot", {0, -22, 22}},
    };
    ActorController& target = CreateDummy(FRIENDLY_TEAM, {20, 0, 20.4f});
    // Taken by value, since the expected headings are changed below.
    for (auto [name, expected] : cases) {
        ActorController& enemy = CreateDummy(ENEMY_TEAM, {});
        Shoot(Arm(enemy, name), &target);
        // Long enough for the patterns that fire one shot after another to finish.
        StepSeconds(0.6);
        // The patterns are written as if the target were straight ahead, but it stands to the
        // north-east: the sweep's -30 to 30 becomes 15 to 75.
        for (int& heading : expected) heading += 45;
        EXPECT_EQ(Headings("Projectile_"), expected) << name;
        // Left-over shots would be counted in the next case, and the old enemy is moved aside
        // because the next is created in its place.
        for (const auto& shot : EntitiesNamed("Projectile_")) Network::Destroy(*shot);
        enemy.Object().SetPosition({-40, 0, 0});
    }
}

TEST_F(WeaponTest, UpgradesAddLanesSidesAndShots) {
    ActorController& player =
        CreateDummy(FRIENDLY_TEAM, {}, {{"FrontShot", 1.9f}, {"SideShot", 1}, {"DiagonalShot", 1}, {"MultiShot", 1}});
    Shoot(Arm(player, "AssaultRifle"), nullptr);
    EXPECT_EQ(Headings("PlayerProjectile"), (std::vector{0, 0, -90, 90, -30, 30}));
    const auto shots = EntitiesNamed("PlayerProjectile");
    // The parallel lanes are 0.375 apart, so the two shots do not fly inside each other.
    EXPECT_NEAR(Distance(shots[0]->Position(), shots[1]->Position()), 2.5f * 0.15f, 1e-3f);
    StepSeconds(0.33);
    // The extra shot repeats the whole volley of six shortly after the first.
    EXPECT_EQ(EntitiesNamed("PlayerProjectile").size(), 12u);
}

// A plain hit takes 10 and a critical one 15. Life is gained by killing only: the critical hit
// leaves its shooter at 50, while the last case takes all 100 hit points and gives back 20 % of
// the shooter's own 100.
TEST_F(WeaponTest, AHitWorksInArmourAndTheShootersStatistics) {
    const struct {
        Bonuses shooter, victim;
        float victimLeft, shooterLeft;
    } cases[] = {
        {{}, {}, 90, 50},
        {{{"AttackDamage", 4}}, {{"ProjectileArmourRate", 50}}, 91, 50},
        {{{"AttackDamage", 4}}, {{"ProjectileArmourRate", 100}}, 100, 50},
        {{}, {{"DodgeChance", 100}}, 100, 50},
        {{{"CriticalHitChance", 100}, {"HealthGainDamage", 20}}, {}, 85, 50},
        {{{"AttackDamage", 90}, {"HealthGainDamage", 20}}, {}, 0, 70},
    };
    float x = -20;
    for (const auto& test : cases) {
        // Each pair gets its own lane, 5 apart, so that no shot meets an actor of another case.
        x += 5;
        ActorController& player = CreateDummy(FRIENDLY_TEAM, {x, 0, 0}, test.shooter);
        ActorController& enemy = CreateDummy(ENEMY_TEAM, {x, 0, 5}, test.victim);
        player.Damage(50);
        Shoot(Arm(player, "AssaultRifle"), &enemy);
        StepSeconds(0.5);
        EXPECT_EQ(enemy.Health(), test.victimLeft) << x;
        EXPECT_EQ(player.Health(), test.shooterLeft) << x;
    }
}

// 170 hit points at 1.2 % come to 2.0400002 in floats.
TEST_F(WeaponTest, AKillingBlowThatGivesLifeSaysHowMuchToTheHundredth) {
    ActorController& player =
        CreateDummy(FRIENDLY_TEAM, {}, {{"AttackDamage", 90}, {"MaxHP", 70}, {"HealthGainDamage", 1.2f}});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {0, 0, 5});
    Shoot(Arm(player, "AssaultRifle"), &enemy);
    // A label may be gone again by the end of the wait, so everything seen on the way is kept.
    std::set<std::string> shown; // over the actors' heads
    StepUntil(2, [&] {
        for (const auto& text : GetService<UserInterfaceService>().ActorHudParent().GetComponentsInChildren<Text>())
            shown.insert(text->PlainText());
        return shown.contains("2.04");
    });
    EXPECT_THAT(shown, testing::Contains("2.04"));
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("2.0400"))));
}

TEST_F(WeaponTest, PierceGoesThroughAQueueAndIsGoneFromThePooledShot) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    ActorController& first = CreateDummy(ENEMY_TEAM, {0, 0, 8});
    ActorController& second = CreateDummy(ENEMY_TEAM, {0, 0, 10});
    // The wall ends the piercing shot, which then goes back to the pool for the second round.
    AddWall(13);
    IWeapon& rifle = Arm(player, "AssaultRifle");
    // At level 1 the shot hits both enemies, at level 0 only the first: 100 - 20 and 100 - 10.
    // Pierce left over on the reused shot would cost the second another 10.
    for (const int level : {1, 0}) {
        player.Buff()->AvailableBuffs().at("PIERCE")->SetLevel(level);
        Shoot(rifle, &first);
        StepSeconds(1);
    }
    EXPECT_EQ(first.Health(), 80);
    EXPECT_EQ(second.Health(), 90);
}

TEST_F(WeaponTest, ARicochetSharesItsDamageAndTakesTheNearestToTheShooterFirst) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {}, {{"Ricochet", 2}});
    ActorList enemies;
    // Seen from the shooter, the distances are 5, 6.4, 9.8 and 11.7. Two ricochets make three
    // hits, so the farthest is spared.
    for (const Vec3& place : {Vec3{0, 0, 5}, {4, 0, 5}, {4, 0, 9}, {-4, 0, 11}})
        enemies.emplace_back(CreateDummy(ENEMY_TEAM, place));
    Shoot(Arm(player, "AssaultRifle"), enemies[0]);
    StepSeconds(1.8);
    std::vector<float> left;
    for (const auto& enemy : enemies) left.push_back(enemy->Health());
    // The damage of 10 is shared, and each enemy hit loses 5.
    EXPECT_EQ(left, (std::vector<float>{95, 95, 95, 100}));
}

TEST_F(WeaponTest, AShotBouncesAsOftenAsItMayAndThenImpacts) {
    AddWall(4);
    AddWall(-4);
    Shoot(Arm(CreateDummy(FRIENDLY_TEAM, {}, {{"WallBounce", 2}}), "AssaultRifle"), nullptr);
    ProjectileController& shot = *EntitiesNamed("PlayerProjectile").at(0)->GetComponent<ProjectileController>();
    int ends = 0;
    shot.Destroyed.Add(&shot, [&] { ++ends; });

    // The sign of the speed along z tells the bounces apart: back from the far wall, forward again
    // from the near one, and then the third contact ends the shot.
    EXPECT_TRUE(StepUntil(0.3, [&] { return shot.Velocity().z < -21; }));
    EXPECT_TRUE(StepUntil(0.4, [&] { return shot.Velocity().z > 21; }));
    EXPECT_TRUE(StepUntil(0.4, [&] { return !shot.IsAttached(); }));
    // Ending a shot that has already ended must not announce it a second time.
    shot.KillProjectile(ProjectileDestroyReason::Miss);
    EXPECT_EQ(ends, 1);
}

TEST_F(WeaponTest, ALobClearsAWallAndAHomingShotFollowsItsTarget) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {0, 0, 9});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {});
    // The shot starts 3 to the side of the player and has to turn to reach him. The token names
    // the owner first and the target second.
    Create("Projectile_EnergyBallPuprle", {3, 1, 9},
           ProjectileAttachProtocolToken{enemy.Entity(), player.Entity(), {}});
    StepSeconds(1.5);
    EXPECT_EQ(player.Health(), 88);

    AddWall(4.5f);
    IWeapon& mortar = Arm(enemy, "Mortar");
    // The wall between the two does not count against a weapon that fires over it.
    EXPECT_TRUE(mortar.CanHit(player));
    Shoot(mortar, &player);
    StepSeconds(2.2);
    // The 88 are what the homing shot left; the mortar then takes 4 and 14 in two parts.
    EXPECT_EQ(player.Health(), 88 - 4 - 14);
}

TEST_F(WeaponTest, AShotOutlivesItsShooterWithoutActingForTheNextUserOfThatBody) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {0, 0, 4});
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {});
    Shoot(Arm(enemy, "SingleShot"), &player);
    enemy.DestroyActor(DestroyActorReason::EndOfRoom);
    // The test means something only if the new enemy really gets the old one's body, hence the
    // hard assertion.
    ASSERT_EQ(&CreateDummy(ENEMY_TEAM, {9, 0, 0}), &enemy);
    StepSeconds(1);
    EXPECT_TRUE(EntitiesNamed("Projectile_").empty());
    EXPECT_EQ(player.Health(), 100);
}

TEST_F(WeaponTest, AWeaponMayTakeItsShotsAwayWhenItsActorMoves) {
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {});
    IWeapon& weapon = *Spawn(R"({ "base": "@templates/weapons/enemy/SingleShot",
                                  "WeaponController": { "m_destroyProjectilesOnMovement": true } })",
                             &enemy.Object())
                           .GetComponent<IWeapon>();
    weapon.Attach(enemy);
    weapon.Fire();
    // The weapon's first shot ends before another's is created, so a stale record of it could now
    // lead to a body in someone else's use.
    Network::Destroy(*EntitiesNamed("Projectile_").at(0));
    const GameObject& anothersShot = Create("Projectile_RobotEasy", {5, 1, 0});
    weapon.Fire();

    // The event is raised by hand, so nothing depends on real movement. Only the weapon's own
    // second shot may go.
    enemy.Moved(enemy);
    ASSERT_EQ(EntitiesNamed("Projectile_").size(), 1u);
    EXPECT_EQ(EntitiesNamed("Projectile_")[0], &anothersShot);
}

TEST_F(WeaponTest, TheModelSwitchTreatsItsGroupsAsOneList) {
    GameObject& rack = Spawn(R"({ "WeaponSwitchController": { "m_index": -1 }, "children": [
        { "name": "Guns", "SwitchController": {}, "children": [{ "name": "Pistol" }, { "name": "Rifle" }] },
        { "name": "Tools", "SwitchController": {}, "children": [{ "name": "Wrench" }] }] })");
    // Index -1 counts from the end of the joined list of Pistol, Rifle and Wrench.
    EXPECT_TRUE(rack.Find("Wrench")->IsActive());
    rack.GetComponent<WeaponSwitchController>()->SetName("Rifle");
    for (const char* name : {"Pistol", "Rifle", "Wrench"})
        EXPECT_EQ(rack.Find(name)->IsActive(), name == std::string("Rifle"));
}

} // namespace
} // namespace vx::game
