/*
 * Each test arms a fresh player through SpecialOf(), uses the weapon's special move and steps
 * through its course. A special is refused while it is in use and when no uses are left, so the
 * tests separate the two cases by setting the number of uses or by stopping the move. The rest is
 * judged by the projectiles, mines and domes it creates and by the health of the dummies around
 * it.
 */
#include "game/combat/specials/ISpecialMove.h"
#include "support/Arena.h"

#include <set>

namespace vx::game {
namespace {

class SpecialTest : public Arena {
protected:
    // Replaces the player of an earlier call, which the caller must have removed if it is not to
    // stand in the same place.
    ISpecialMove& SpecialOf(std::string_view weapon) {
        player = CreateDummy(FRIENDLY_TEAM, {});
        Arm(*player, weapon);
        return *player->SpecialMove();
    }

    Ref<ActorController> player;
};

TEST_F(SpecialTest, FiringSpecialsShootOnceForEachIntervalAndOnceMore) {
    const std::pair<const char*, std::size_t> cases[] = {{"AssaultRifle", 4}, {"Laser", 26}, {"StormHammer", 8}};
    for (const auto& [weapon, expected] : cases) {
        ISpecialMove& special = SpecialOf(weapon);
        // With a second use in hand, the refusal below can only come from the move still running.
        special.SetNumUses(2);
        ASSERT_TRUE(special.UseSpecial());
        EXPECT_FALSE(special.UseSpecial()) << "it is still firing";

        // Shots vanish while later ones are still being fired, so no single moment shows them all.
        // Collecting ids counts each shot once, however many steps it is seen in.
        std::set<EntityId> shots;
        EXPECT_TRUE(StepUntil(3, [&] {
            for (const auto& shot : EntitiesNamed("PlayerProjectile"))
                shots.insert(shot->GetComponent<NetworkEntity>()->Id());
            return !special.IsInUse();
        }));
        EXPECT_EQ(shots.size(), expected) << weapon;

        // The next case starts at the same spot, and the shots in flight must leave together with
        // their shooter.
        player->DestroyActor(DestroyActorReason::GameOver);
        EXPECT_TRUE(EntitiesNamed("PlayerProjectile").empty()) << weapon;
    }
}

TEST_F(SpecialTest, UsesRunOutAndRefillUpToThree) {
    ISpecialMove& special = SpecialOf("AssaultRifle");
    std::vector<int> announced;
    special.NumUsesChanged.Add(player.Get(), [&](int uses) { announced.push_back(uses); });
    EXPECT_TRUE(special.UseSpecial());
    // Stopping ends the move early, so the next refusal is due to the lack of uses.
    special.StopSpecial();
    EXPECT_FALSE(special.UseSpecial());

    for (int i = 0; i < 4; ++i) Create("Consumable_ReplenishSpecial", {});
    StepSeconds(1);
    // The one use is spent and then refilled to three. The fourth refill changes nothing but is
    // still announced.
    EXPECT_EQ(announced, (std::vector{0, 1, 2, 3, 3}));
}

TEST_F(SpecialTest, AnAirstrikePicksTheNearestLivingEnemyForEachStrike) {
    ISpecialMove& special = SpecialOf("RocketLauncher");
    // The near enemy has only 40 hit points and dies first. What follows must skip the body and
    // turn to the far one, which is not knocked away and so stays where it is aimed at.
    ActorController& near = CreateDummy(ENEMY_TEAM, {5, 0, 0}, {{"MaxHP", -60}});
    ActorController& far = CreateDummy(ENEMY_TEAM, {-9, 0, 0}, {{"KnockbackModifier", -1}});
    special.UseSpecial();
    StepSeconds(0.55);
    EXPECT_FALSE(near.IsAlive());
    StepSeconds(2);
    EXPECT_EQ(far.Health(), 10);
}

TEST_F(SpecialTest, AMineWaitsUntilItIsArmedAlsoWhenItComesFromThePool) {
    ISpecialMove& special = SpecialOf("SapperRifle");
    // The enemy stands within reach of the mine from the start, and without knockback it is still
    // there for the second one.
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {0, 0, 1.5f}, {{"KnockbackModifier", -1}});
    for (const float left : {55, 10}) {
        special.UseSpecial();
        StepSeconds(0.7);
        // After 0.7 s the mine is still waiting despite the enemy beside it. By 1.2 s it has gone
        // off and cost 45.
        EXPECT_EQ(EntitiesNamed("Special_Mine").size(), 1u);
        StepSeconds(0.5);
        EXPECT_EQ(enemy.Health(), left);
        EXPECT_TRUE(enemy.IsStunned());
    }
    EXPECT_EQ(player->Health(), 100);
}

TEST_F(SpecialTest, TheRepairDomeStopsShotsAndHealsTheTeam) {
    ISpecialMove& special = SpecialOf("Hammer");
    ActorController& enemy = CreateDummy(ENEMY_TEAM, {0, 0, 6});
    player->Damage(50);
    StepFrames(3);
    special.UseSpecial();
    Shoot(Arm(enemy, "SingleShot"), player);
    StepSeconds(5.5);
    EXPECT_TRUE(special.IsInUse());
    // Six heals of 4 make 74. A shot that got through the dome would spoil the sum.
    EXPECT_EQ(player->Health(), 50 + 6 * 4);
    StepSeconds(0.6);
    EXPECT_FALSE(special.IsInUse());
    EXPECT_TRUE(EntitiesNamed("HealShield").empty());
}

} // namespace
} // namespace vx::game
