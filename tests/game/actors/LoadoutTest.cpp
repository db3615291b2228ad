/*
 * Plays the hero's weapons, key and bomb through the stick and buttons, as a player would, in a
 * started match. Start must run before input is given, since it waits for the HUD to come in.
 * FetchByStick then walks the hero onto an object, which counts as taken once it sits within the
 * hero's own object.
 */
#include "engine/render/Ribbons.h"
#include "game/combat/specials/ISpecialMove.h"
#include "support/Arena.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

class LoadoutTest : public MatchTest {
protected:
    void Start() {
        StartMatch();
        StepSeconds(5); // until the HUD has come in
    }

    GameObject& FetchByStick(std::string_view name) {
        GameObject& thing = Create(name, Hero().Object().Position() + FORWARD * 2.0f);
        Do("stick 0 1 0.33");
        EXPECT_TRUE(StepUntil(2, [&] { return thing.IsWithin(Hero().Object()); }));
        StepSeconds(1);
        return thing;
    }
};

TEST_F(LoadoutTest, EveryWeaponsSpecialWorksFromItsButton) {
    Launch();
    const auto weapons = GetService<InventoryService>().GetInventoryItemsOfType(EquipmentSlots::Weapon);
    for (const InventoryItem& item : weapons) {
        SCOPED_TRACE(item.m_key);
        // Launched anew for each weapon, so uses and targets of the last one do not count.
        Launch();
        GetService<InventoryService>().Equip(item.m_key, true);
        Start();
        ActorController& target = CreateDummy(ENEMY_TEAM, {0, 0, 8}, {{"MaxHP", 100000}});
        const int uses = Hero().SpecialMove()->NumUses();
        Do("tap SpecialButton");
        EXPECT_TRUE(StepUntil(1, [&] { return Hero().SpecialMove()->NumUses() == uses - 1; }));
        EXPECT_TRUE(StepUntil(30, [] { return !Hero().SpecialMove()->IsInUse(); }));
        // Read once the special has ended, so a further loss can only come from ordinary fire.
        const float afterTheSpecial = target.Health();
        EXPECT_TRUE(StepUntil(5, [&] { return target.Health() < afterTheSpecial; })) << "the weapon fires on";
    }
}

TEST_F(LoadoutTest, AKeyIsCarriedAndCanBePutDown) {
    Start();
    GameObject& key = FetchByStick("Pickup_Key");
    Do("stick 0 1 1");
    Do("tap ActionButton");
    StepSeconds(0.2);
    EXPECT_TRUE(Hero().CanPickup());
    EXPECT_GT(key.Position().z, 9);
}

TEST_F(LoadoutTest, TheBombTakesBothHandsUntilItIsThrownAndLandsWhereItsArcEnds) {
    Start();
    GameObject& bomb = FetchByStick("Pickup_Bomb");
    Create("Consumable_Heal", Hero().Object().Position()); // taking something else must not free them
    ActorController& target = CreateDummy(ENEMY_TEAM, Hero().Object().Position() + FORWARD * 6.5f, {{"MaxHP", 1000}});
    StepSeconds(2);
    // The hero has had two seconds near an enemy and has not fired, because the bomb fills both
    // hands.
    EXPECT_EQ(target.Health(), target.MaxHealth());

    // Taken before the throw, as the promise that the landing is measured against.
    const Vec3 arcEnd = bomb.Find("Arc")->GetComponent<LineRenderer>()->points.back();
    Do("tap ActionButton");
    // Height is left out, so this is the distance along the ground.
    const auto missBy = [&] { return Distance(Flat(bomb.Position()), Flat(arcEnd)); };
    ASSERT_TRUE(StepUntil(2, [&] { return bomb.Position().y < 0.02f; }));
    EXPECT_LT(missBy(), 0.3f) << "where it lands";
    StepSeconds(0.8);
    EXPECT_LT(missBy(), 0.3f) << "where it comes to rest";

    EXPECT_TRUE(StepUntil(4, [] { return !EntitiesNamed("BombBlastSphere").empty(); }));
    EXPECT_TRUE(Hero().Input()->ShootingEnabled());
}

} // namespace
} // namespace vx::game
