/*
 * Checks that items and talents survive a restart, tolerate odd profile data and vanish on a
 * reset. Tests change the profile through the services or directly in the store, and several then
 * call Launch again so that the answers come from what was saved. Nothing is played here; the
 * services are asked directly.
 */
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

constexpr const char* RIFLE = "inv_weapon_assault_rifle";
constexpr const char* HAMMER = "inv_weapon_hammer";

class OwnedThingsTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // The services are looked up on each call, so these stay valid after a test launches the game
    // a second time.
    static PlayerProfileService& Store() { return GetService<PlayerProfileService>(); }
    static InventoryService& Inventory() { return GetService<InventoryService>(); }
    static TalentService& Talents() { return GetService<TalentService>(); }
    // An empty slot gives an empty string, so it can be compared like a key.
    static std::string Weapon() {
        const InventoryItem* item = Inventory().GetEquippedItemFromSlotType(InventoryService::WEAPON_SLOT_KEY);
        return item ? item->m_key : "";
    }
};

TEST_F(OwnedThingsTest, AddedItemsStackAndAreNewUntilSeen) {
    EXPECT_FALSE(Inventory().CheckItemsDiscovered());
    Inventory().AddInventoryItemToProfile(HAMMER, 3, false);
    Inventory().SetItemDiscovered(HAMMER, false);
    EXPECT_FALSE(Inventory().CheckItemsDiscovered());
    // CheckItemsDiscovered is true while something is still new. It stayed false with the flag
    // off, and adding with true turns it on; the counts add up to 3 + 2 = 5.
    Inventory().AddInventoryItemToProfile(HAMMER, 2, true);

    Launch();
    EXPECT_EQ(Inventory().GetItemCount(HAMMER), 5);
    EXPECT_TRUE(Inventory().CheckItemsDiscovered());
}

TEST_F(OwnedThingsTest, ASlotHoldsOneItemOrNone) {
    EXPECT_EQ(Weapon(), RIFLE);
    GetService<MessageService>().BroadcastMessage(Messages::EqupItemMessage{.equip = true, .inventoryKey = HAMMER});
    EXPECT_EQ(Weapon(), HAMMER);
    EXPECT_FALSE(Inventory().IsItemEquipped(RIFLE));
    // Taking the hammer off leaves the slot empty; the rifle does not come back by itself.
    Inventory().Equip(HAMMER, false);
    EXPECT_EQ(Weapon(), "");
}

TEST_F(OwnedThingsTest, AnUnknownItemIsPassedOverAndKept) {
    auto& items = Store().Load<InventoryProfileData>().m_items;
    // Placed first, in the weapon slot and marked as equipped, the unknown entry is met before the
    // rifle by any search from the front.
    items.insert(items.begin(), {.m_key = "inv_from_the_future", .m_slot = EquipmentSlots::Weapon, .m_equipped = true});
    EXPECT_EQ(Weapon(), RIFLE);
    Inventory().UnlockAllItems();

    Launch();
    EXPECT_TRUE(Inventory().HasItemInProfile("inv_from_the_future"));
    EXPECT_TRUE(Inventory().HasItemInProfile(HAMMER));
}

TEST_F(OwnedThingsTest, ABoughtTalentReachesTheModifiersThatTravelToTheActor) {
    const auto maxHp = [] {
        // The modifiers go through JSON and back before being applied to a base of 100, so a value
        // lost on the way would show.
        return ModifierController::FromJson(Talents().ModifierService().ToJson()).ModifyBaseValue("MaxHP", 100);
    };
    EXPECT_EQ(maxHp(), 100);
    // Read before the purchase, while the next level is still the first one. "MaxHP" names the
    // modifier and "Conditioning" the talent that feeds it.
    const float promised = Talents().GetTalentInstance("MaxHP").GetValueAtNextLevel(100);
    Talents().SetTalentLevel("Conditioning", 1);

    Launch();
    EXPECT_GT(promised, 100);
    EXPECT_EQ(maxHp(), promised);
}

TEST_F(OwnedThingsTest, TalentLevelsOutOfRangeAreClamped) {
    // 99 must come down to the top level and -4 up to 0, and the talents missing from this list
    // must still have instances.
    Store().Load<TalentProfileData>().m_talents = {{"Conditioning", 99}, {"Thief", -4}};
    EXPECT_TRUE(Talents().GetTalentInstance("MaxHP").MaxLevel());
    EXPECT_EQ(Talents().GetTalentLevel("Thief"), 0);
    EXPECT_EQ(Talents().Instances().size(), 11u);
}

TEST_F(OwnedThingsTest, ATalentIsAffordableWithItsCoinsAndItsPlayerLevel) {
    const TalentInstance first = Talents().GetTalentInstance("MaxHP");
    auto& profile = Store().Load<PlayerProfileData>();
    profile.m_playerLevel = first.data.m_playerLevelUnlock;
    // The player level alone is not enough; the coins are added only after this check.
    EXPECT_FALSE(Talents().CanAffordAnyTalent());
    profile.m_coins = 1'000'000;
    Talents().SetAffordableTalents();
    EXPECT_TRUE(GetService<NotificationService>().GetState(first.GetNotificationId()));
    EXPECT_FALSE(GetService<NotificationService>().GetState(NotificationId::TalentPaceUnlocked));
}

TEST_F(OwnedThingsTest, AProfileResetTakesItemsAndTalentsForGood) {
    Inventory().Equip(HAMMER, true);
    Talents().SetTalentLevel("Conditioning", 2);
    Store().DeleteDirectory();
    // Both calls change the profile after the deletion. If a service still held its old lists,
    // they could carry the hammer and the earlier talent back into the save.
    Inventory().SetItemDiscovered(RIFLE, false);
    Talents().SetTalentLevel("Thief", 1);

    Launch();
    EXPECT_FALSE(Inventory().HasItemInProfile(HAMMER));
    EXPECT_EQ(Talents().GetTalentLevel("Conditioning"), 0);
}

} // namespace
} // namespace vx::game
