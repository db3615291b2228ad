/*
 * Pickups are created next to dummies and taken by standing still on them or by a request sent
 * over the network. Taking one needs an uninterrupted stay, and these tests break that stay by
 * walking off, by leaving the game or by competing requests. Health, attack damage and the
 * remaining entities show who got the effect.
 */
#include "support/Arena.h"

namespace vx::game {
namespace {

using PickupTest = Arena;

TEST_F(PickupTest, SteppingOutOfAPickupStartsItsTimeOver) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    player.Damage(50);
    Create("Consumable_Heal", {});
    // The two stays add up to 0.8 s, yet neither is long enough alone. Another 0.3 s makes the
    // second one 0.7 s, and the heal of 35 arrives.
    for (const float x : {0, 5, 0}) {
        player.Object().SetPosition({x, 0, 0});
        StepSeconds(0.4);
    }
    EXPECT_EQ(player.Health(), 50);
    StepSeconds(0.3);
    EXPECT_EQ(player.Health(), 85);
    EXPECT_TRUE(EntitiesNamed("Consumable").empty());
}

// A request may come late, from someone who has walked on.
TEST_F(PickupTest, OnlyTheFirstRequestFromWithinReachIsGranted) {
    ActorController& afar = CreateDummy(FRIENDLY_TEAM, {6, 0, 0});
    ActorController& first = CreateDummy(FRIENDLY_TEAM, {1.2f, 0, 0});
    ActorController& second = CreateDummy(FRIENDLY_TEAM, {-1.2f, 0, 0});
    GameObject& key = Create("Pickup_Key", {});
    // The order of sending matters: the first request is refused for its distance of 6, the next
    // is granted, and the last is within the same reach but comes too late.
    for (const auto* actor : {&afar, &first, &second})
        key.GetComponent<NetworkEntity>()->Send(PickupEvent{actor->Entity()});
    StepFrames(3);
    EXPECT_TRUE(key.IsWithin(first.Object()));
    EXPECT_TRUE(afar.CanPickup() && second.CanPickup());
}

TEST_F(PickupTest, ATakerWhoLeavesTheGameFreesThePickupForTheNext) {
    ActorController& leaver = CreateDummy(FRIENDLY_TEAM, {});
    ActorController& next = CreateDummy(FRIENDLY_TEAM, {5, 0, 0});
    Create("Consumable_Invincibility", {});
    StepSeconds(0.2);
    // The leaver goes in the middle of his stay, before the pickup is his. If it remained reserved
    // for him, the next player would take the damage below.
    leaver.DestroyActor(DestroyActorReason::GameOver);
    next.Object().SetPosition({});
    StepSeconds(0.7);
    next.Damage(10);
    StepFrames(3);
    EXPECT_EQ(next.Health(), 100);
}

TEST_F(PickupTest, RageCountsOnceAndWearsOff) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    Arm(player, "AssaultRifle");
    for (int i = 0; i < 2; ++i) {
        Create("Consumable_Rage", {});
        StepSeconds(1);
        // The second dose comes while the first still works, and the damage stays at 10 * 1.5 = 15
        // instead of growing again.
        EXPECT_EQ(player.ActorDataModifier().AttackDamage(), 15);
    }
    StepSeconds(15);
    EXPECT_EQ(player.ActorDataModifier().AttackDamage(), 10);
}

} // namespace
} // namespace vx::game
