/*
 * Modifiers are checked first as plain data, then as buffs on an armed actor. A ModifierController
 * applies its modifiers in the order of registration, and that order has to survive the trip
 * through JSON. Bundles hand out shared modifiers whose values follow the bundle's level, so a
 * holder sees a level change without registering again. The buff tests rely on this: giving a buff
 * raises its level, and the actor's statistics change with it until the weapon that supplied it is
 * removed.
 */
#include "engine/base/Record.h"
#include "game/combat/buffs/BuffController.h"
#include "support/Arena.h"

namespace vx::game {
namespace {

TEST(ModifierTest, APercentageScalesOnlyWhatWasRegisteredBeforeIt) {
    const SharedModifier add = MakeModifier(ModifierType::Addition, "Speed", 10);
    ModifierController modifiers;
    modifiers.RegisterModifier("Speed", add);
    modifiers.RegisterModifier("Speed", MakeModifier(ModifierType::Multiply, "Speed", 10));
    // (100 + 10) * 1.1 = 121. The copy read from JSON gives the same, so the list keeps its order.
    EXPECT_FLOAT_EQ(modifiers.ModifyBaseValue("Speed", 100), 121);
    EXPECT_FLOAT_EQ(ModifierController::FromJson(modifiers.ToJson()).ModifyBaseValue("Speed", 100), 121);

    // Registering the addition again moves it behind the percentage: 100 * 1.1 + 10 = 120.
    modifiers.UnregisterModifier("Speed", add);
    modifiers.RegisterModifier("Speed", add);
    EXPECT_FLOAT_EQ(modifiers.ModifyBaseValue("Speed", 100), 120);
    EXPECT_EQ(modifiers.ModifyBaseValue("Other", 7), 7);
}

TEST(ModifierTest, TheListTravelsAsJsonAndBadTextGivesNoModifiers) {
    const std::string json = R"({"m_modifierDataValues":[{"Key":"Speed","Value":2.5,"Type":1}]})";
    // The text must come back exactly as it went in, field order included.
    EXPECT_EQ(ModifierController::FromJson(json).ToJson(), json);
    for (const char* bad : {"", "{}", "[1", "7", R"({"m_modifierDataValues":3})"}) {
        EXPECT_EQ(ModifierController::FromJson(bad).ModifyBaseValue("Speed", 5), 5) << bad;
    }
}

TEST(ModifierTest, ASecondBaseValueIsRefused) {
    ModifierController modifiers;
    modifiers.RegisterBaseValue({"MaxHP", 100});
    EXPECT_ANY_THROW(modifiers.RegisterBaseValue({"MaxHP", 5}));
    // The refused call must also leave the first value untouched.
    EXPECT_EQ(modifiers.GetBaseValue("MaxHP"), 100);
}

TEST(ModifierTest, ALevelChangesTheBundlesOwnModifiersInPlace) {
    ModifierDataBlob blob;
    ASSERT_TRUE(FromJson(
        R"({ "m_modifierData": [{ "m_modifiersAtLevel": [1, 2, 3] }, {}, { "m_modifiersAtLevel": [10, 20] }] })",
        blob));
    // The middle entry has no levels and yields no modifier, so the list is shorter than the data
    // and its indices differ.
    ASSERT_EQ(blob.FloatModifiers().size(), 2u);
    // These handles are taken before the level changes, to show that the same objects get new
    // values and are not replaced.
    const SharedModifier first = blob.FloatModifiers()[0], last = blob.FloatModifiers()[1];
    // A copy has modifiers of its own; if it shared them, changing one bundle's level would change
    // the other's too.
    const ModifierDataBlob copy = blob;

    // A level beyond the end is cut to the last one, separately for each list: 3 of three values
    // and 20 of two.
    blob.SetLevel(99);
    EXPECT_TRUE(blob.IsMaxLevel());
    EXPECT_EQ(first->Value(), 3);
    EXPECT_EQ(last->Value(), 20);
    EXPECT_EQ(copy.FloatModifiers()[0]->Value(), 1);
}

using BuffTest = Arena;

TEST_F(BuffTest, AWeaponsBuffScalesTheTalentsAndLeavesWithTheWeapon) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {}, {{"AttackDamage", 10}});
    IWeapon& rifle = Arm(player, "AssaultRifle");
    BuffController& buffs = *player.Buff().As<BuffController>();
    // The weapon's 10 and the talent's 10 make 20. The next level adds a fifth to that sum, giving
    // 24, so the buff scales the talent as well.
    EXPECT_EQ(buffs.GetValues("ATTACK_DAMAGE")[0].m_value, 20);
    EXPECT_EQ(buffs.GetNextValues("ATTACK_DAMAGE")[0].m_value, 24);
    EXPECT_EQ(buffs.GetBuffCount("ATTACK_DAMAGE"), 1);

    // The second argument is the name under which the choice is remembered in SelectedBuffs().
    buffs.Give("ATTACK_DAMAGE", "Hollow Points");
    EXPECT_EQ(player.ActorDataModifier().AttackDamage(), 24);
    EXPECT_EQ(buffs.SelectedBuffs(), std::vector<std::string>{"Hollow Points"});

    // An unknown buff is ignored, and a level that is too high stops at the maximum.
    buffs.SetBuffLevel("NO_SUCH_BUFF", 1);
    buffs.SetBuffLevel("PIERCE", 1000);
    EXPECT_EQ(buffs.GetBuffCount("PIERCE"), buffs.GetMaxLevel("PIERCE"));

    rifle.Detach();
    player.RemoveAttachments(EquipmentSlots::Weapon);
    EXPECT_EQ(player.ActorDataModifier().GetValue("Pierce"), 0);
    EXPECT_FALSE(buffs.IsBuffAvailable("PIERCE"));

    // Arming another actor takes the same weapon out of the pool, so the old reference can be used
    // to see whether its levels were reset.
    Arm(CreateDummy(FRIENDLY_TEAM, {3, 0, 0}), "AssaultRifle");
    EXPECT_EQ(dynamic_cast<IBuffProvider&>(rifle).ModifierData()[0].Level(), 0) << "the pooled weapon kept its levels";
}

TEST_F(BuffTest, HealthBuffsRaiseTheMaximumAndHealUpToIt) {
    ActorController& player = CreateDummy(FRIENDLY_TEAM, {});
    player.Buff()->Give("MAX_HP", "");
    EXPECT_GT(player.MaxHealth(), 100);
    // A higher maximum does not heal by itself; the missing part is what the second buff then has
    // room to restore.
    EXPECT_EQ(player.Health(), 100);
    player.Buff()->Give("RESTORE_HP", "");
    EXPECT_GT(player.Health(), 100);
    EXPECT_LE(player.Health(), player.MaxHealth());
}

} // namespace
} // namespace vx::game
