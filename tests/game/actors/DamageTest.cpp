/*
 * Checks what blows, heals, knockback and stuns do to an actor. The tests either strike a dummy
 * through a real DamageComponent or send its entity a DamageEvent, then step the world before they
 * read health, position or stun. Dummies have 100 health unless a bonus changes it.
 */
#include "engine/physics/RigidBody.h"
#include "game/combat/damage/DamageComponent.h"
#include "game/network/NetworkEvents.h"
#include "support/Arena.h"

namespace vx::game {
namespace {

class DamageTest : public Arena {
protected:
    // One blow of 20 from the south.
    DamageResponse Strike(ActorController& attacker, ActorController& victim, float knockback = 0) {
        GameObject& blow =
            Spawn(fmt::format(R"({{ "DamageComponent": {{ "m_damage": 20, "m_knockbackForce": {} }} }})", knockback));
        // The response comes back at once, but the harm is read from the actor only after the
        // frames stepped below.
        const DamageResponse response =
            blow.GetComponent<DamageComponent>()->OnDamage(victim.Object(), FORWARD, &attacker, {});
        StepFrames(2);
        return response;
    }
};

TEST_F(DamageTest, StatisticsShapeABlow) {
    struct Case {
        const char* name;
        Bonuses attacker, victim;
        float left;
    };
    // A blow of 20 against 25 armour loses a quarter and leaves 85. In the last case armour halves
    // 20 to 10 and the bonus of 10 is added after, which leaves 80; the other order would make it
    // 15 and leave 85.
    const Case cases[]{
        {"plain", {}, {}, 80},
        {"dodged", {}, {{"DodgeChance", 100}}, 100},
        {"armoured", {}, {{"ProjectileArmourRate", 25}}, 85},
        {"over-armoured", {}, {{"ProjectileArmourRate", 150}}, 100},
        {"armour comes before the bonus", {{"AttackDamage", 10}}, {{"ProjectileArmourRate", 50}}, 80},
    };
    for (const Case& test : cases) {
        ActorController& victim = CreateDummy(ENEMY_TEAM, {}, test.victim);
        Strike(CreateDummy(FRIENDLY_TEAM, {0, 0, -3}, test.attacker), victim);
        EXPECT_FLOAT_EQ(victim.Health(), test.left) << test.name;
    }
}

TEST_F(DamageTest, ACriticalHitAddsItsMultipleAndTeammatesAreSpared) {
    ActorController& attacker =
        CreateDummy(FRIENDLY_TEAM, {0, 0, -3}, {{"CriticalHitChance", 100}, {"CriticalHitDamage", 0.5f}});
    ActorController& victim = CreateDummy(ENEMY_TEAM, {});
    Strike(attacker, victim);
    EXPECT_FLOAT_EQ(victim.Health(), 80 - 20 * attacker.ActorDataModifier().CriticalHitDamage());
    // Guards the line above, which a multiple of zero would also satisfy.
    EXPECT_LT(victim.Health(), 80);
    EXPECT_EQ(victim.LastAttacker(), &attacker);
    EXPECT_EQ(Strike(attacker, CreateDummy(FRIENDLY_TEAM, {3, 0, 0})), DamageResponse::Ignore);
}

TEST_F(DamageTest, AHealIsBoostedAndCappedAndNeverRevives) {
    ActorController& actor = CreateDummy(ENEMY_TEAM, {}, {{"Heal", 50}});
    const auto after = [&](float amount) {
        actor.Damage(amount);
        StepFrames(2);
        return actor.Health();
    };
    EXPECT_EQ(after(60), 40);
    // The bonus of 50 makes a heal of 20 worth 30, so 40 becomes 70. The next one would reach 220
    // but stops at the maximum, and the damage after it is not boosted.
    EXPECT_EQ(after(-20), 70);
    EXPECT_EQ(after(-100), 100);
    EXPECT_EQ(after(20), 80);
    actor.Entity().Send(DamageEvent{.value = -15, .criticalHitChance = 100, .criticalHitMultiplier = 1});
    EXPECT_EQ(after(0), 100) << "a critical heal";
    EXPECT_EQ(after(100), 0);
    actor.GiveHitPoints(50);
    EXPECT_EQ(after(-20), 0);
}

TEST_F(DamageTest, KnockbackPushesAlongTheBlowButNotThroughAWall) {
    ActorController& attacker = CreateDummy(FRIENDLY_TEAM, {0, 0, -3});
    // Stands 30 units aside, clear of the wall, to show how far the same blow carries when nothing
    // is in the way.
    ActorController& free = CreateDummy(ENEMY_TEAM, {30, 0, 0});
    ActorController& cornered = CreateDummy(ENEMY_TEAM, {});
    AddWall(1.5f);
    for (ActorController* victim : {&free, &cornered}) Strike(attacker, *victim, 12);
    StepSeconds(2);
    EXPECT_GT(free.Object().Position().z, 1);
    EXPECT_NEAR(free.Object().Position().x, 30, 0.01f);
    EXPECT_NEAR(cornered.Object().Position().z, 0.55f, 0.1f);
}

TEST_F(DamageTest, StunsAddUp) {
    ActorController& actor = CreateDummy(ENEMY_TEAM, {});
    for (int i = 0; i < 2; ++i) actor.Entity().Send(DamageEvent{.value = 1, .stunTime = 1});
    // Two stuns of one second must last two: still on at 1.9 and over at 2.1. Had the second
    // replaced the first, it would have ended at about 1.
    StepSeconds(1.9);
    EXPECT_TRUE(actor.IsStunned());
    StepSeconds(0.2);
    EXPECT_FALSE(actor.IsStunned());
}

TEST_F(DamageTest, ABodyFromThePoolCarriesNothingOver) {
    ActorController& attacker = CreateDummy(FRIENDLY_TEAM, {0, 0, -3});
    ActorController& first = CreateDummy(ENEMY_TEAM, {}, {{"MaxHP", 50}});
    Strike(attacker, first);
    first.Stun(60);
    first.Entity().Send(DamageEvent{.value = 500, .actorEntity = attacker.Entity()});
    ASSERT_TRUE(StepUntil(8, [&] { return !first.IsAttached(); }));

    ActorController& second = CreateDummy(ENEMY_TEAM, {});
    // The rest means something only if the pool has handed back the very same body.
    ASSERT_EQ(&second, &first);
    StepSeconds(3);
    EXPECT_EQ(second.Health(), 100);
    // The stun of 60 seconds would still be running by now if it had been carried over.
    EXPECT_FALSE(second.IsStunned() || second.LastAttacker());
    EXPECT_EQ(second.Object().LocalScale(), attacker.Object().LocalScale());
}

} // namespace
} // namespace vx::game
