/*
 * Checks how a finished run is banked at home and how talents and equipment bought there affect
 * the next one. The fixture starts at home with a known profile: level 3, 60 coins and two
 * adventures. FinishRun then stands in for a match by storing the two records the results are
 * taken from, and the next visit to Home banks them. StartRun plays a real match where its effect
 * on the hero matters. Further tests go through the equipment screen with its slots, grid and
 * skins.
 */
#include "../ui/FrontEndTest.h"
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/combat/modifiers/IActorDataModifier.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/progression/equipment/ItemStands.h"
#include "game/progression/equipment/ItemWidgets.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"

namespace vx::game {
namespace {

constexpr const char* HAT = "inv_hat_hard_hat";
constexpr const char* RIFLE = "inv_weapon_assault_rifle";

class HomeProgressionTest : public FrontEndTest {
protected:
    void SetUp() override { StartAtLevel(3); }

    // Saves both the profile and the inventory, so their files exist on disk and a test can copy
    // them and put them back.
    void StartAtLevel(int level) {
        Launch();
        Profile().m_playerLevel = level;
        Profile().m_numAdventuresCompleted = 2;
        Profile().m_coins = 60;
        SaveProfile();
        Store().Save<InventoryProfileData>();
        GoHome();
    }
    // Coins and experience go into the post-match record, but the items into the match profile, so
    // banking has to read both. It must be called before the visit to Home that is to bank them.
    static void FinishRun(int coins, int xp, std::vector<InventoryData> loot) {
        PostMatchPlayerProfileData run;
        run.WinningTeam = ENEMY_TEAM;
        run.m_coins = coins;
        run.MetaXP = xp;
        Store().Save(run);
        auto& saved = Store().Load<MatchProfileData>();
        saved.playerMatchProfileData.m_lootItems = std::move(loot);
        Store().Save(saved);
    }
    void StartRun() {
        Tap("DungeonTab");
        Tap("PlayButton");
        AwaitMatch();
    }
    static PlayerProfileService& Store() { return GetService<PlayerProfileService>(); }
    static InventoryService& Inventory() { return GetService<InventoryService>(); }
    static TalentService& Talents() { return GetService<TalentService>(); }
};

TEST_F(HomeProgressionTest, ARunIsBankedOnceWhereverTheGameIsStopped) {
    Talents().SetTalentLevel("Thief", 2);
    // The first item no longer exists in the game and has to be passed over without losing the hat
    // behind it.
    FinishRun(100, 500, {{.m_key = "long gone"}, {.m_key = HAT, .m_count = 2}});
    const auto profileFile = Store().KeyToFilePath<PlayerProfileData>();
    const auto itemsFile = Store().KeyToFilePath<InventoryProfileData>();
    const std::string profileBefore = ReadFile(profileFile);
    const std::string itemsBefore = ReadFile(itemsFile);

    // Putting an old file back is the same as stopping before it was written.
    for (const int writesLost : {0, 0, 1, 2}) {
        // The game is closed before the files are touched. The first round banks the run and the
        // second restarts with nothing lost. The third loses the profile file, and the fourth
        // loses the profile and the items. The totals must be the same each time, so a file
        // already written is not credited twice.
        driver.reset();
        if (writesLost >= 1) WriteFile(profileFile, profileBefore);
        if (writesLost >= 2) WriteFile(itemsFile, itemsBefore);
        GoHome();
        // 60 coins from the start, 100 from the run and 10 from the Thief talent at level 2, which
        // is why the results show 110.
        EXPECT_EQ(Profile().m_coins, 60 + 100 + 10);
        EXPECT_EQ(Profile().m_playerLevel, 5);
        EXPECT_EQ(Profile().m_playerXP, 10);
        EXPECT_EQ(Profile().m_numAdventuresCompleted, 3);
        EXPECT_EQ(Inventory().GetItemCount(HAT), 2);
    }
    Do("tap");
    for (const char* text : {"GAME OVER", "Thief Bonus!", "110", "Hard Hat", "TAP TO CONTINUE"})
        Do(fmt::format("wait 8 {}", text));
    Do("tap Well");
    StepSeconds(3);
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
    // The record goes away once the results are dismissed. Until then it is there for a restart to
    // bank from.
    EXPECT_FALSE(Store().Exists<PostMatchPlayerProfileData>());
}

TEST_F(HomeProgressionTest, TheHighestLevelShowsAFullBar) {
    FinishRun(0, 1'000'000, {});
    GoHome();
    Do("wait 20 TAP TO CONTINUE");
    EXPECT_EQ(Profile().m_playerLevel, 20);
    // At the top level there is no next threshold to measure against, so the bar is full instead
    // of showing a fraction.
    EXPECT_EQ(FindTarget("Fill")->object->GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(HomeProgressionTest, AFinishedTutorialIsNotPlayedAgain) {
    StartAtLevel(0);
    Profile().m_ftueCompleted = false;
    SaveProfile();
    FinishRun(5, 0, {});
    // Boot would lead a profile with an unfinished tutorial into it, as RunTest shows. The stored
    // result has to take precedence and mark the tutorial as completed.
    Launch("Boot");
    Do("wait 20 TAP TO CONTINUE");
    EXPECT_TRUE(Profile().m_ftueCompleted);
    EXPECT_EQ(Profile().m_playerLevel, 1);
}

TEST_F(HomeProgressionTest, QuittingARunKeepsItsCoinsButNotItsItems) {
    StartRun();
    StepSeconds(5);
    Player().Coins.SetValue(7);
    // The hat is put straight into the run's loot, so its absence afterwards is due to quitting
    // and not to an unlucky run.
    Store().Load<MatchProfileData>().playerMatchProfileData.m_lootItems = {{.m_key = HAT}};
    for (const char* button : {"PauseButton", "QuitButton", "QUIT"}) Tap(button);
    Do("wait 20 TAP TO CONTINUE");
    EXPECT_EQ(Profile().m_coins, 67);
    EXPECT_FALSE(Inventory().HasItemInProfile(HAT));
}

TEST_F(HomeProgressionTest, ABoughtTalentAndAWornItemChangeTheNextRun) {
    Inventory().AddInventoryItemToProfile(HAT, 1, true);
    Tap("TalentsTab");
    Tap("Power");
    // Two taps in quick succession must buy one level. If the second counted, it would already
    // report missing coins.
    for (int tap = 0; tap < 2; ++tap) Do("tap UpgradeButton");
    EXPECT_FALSE(IsTextVisible("Not Enough Coins!"));
    StepSeconds(1);
    Do("tap UpgradeButton");
    EXPECT_TRUE(IsTextVisible("Not Enough Coins!"));
    // One upgrade cost 50 of the 60 coins, so the tap after the pause was a real attempt that 10
    // coins could not pay for.
    EXPECT_EQ(Profile().m_coins, 10);
    Tap("CloseButton");
    EXPECT_TRUE(IsTextVisible("LEVEL 2"));

    Tap("EquipmentTab");
    // Grid cells have no name to tap by, so the second cell, which holds the hat after the rifle,
    // is given one.
    FindComponent<InventoryGridAdapter>()->CellOf(1)->SetName("HatEntry");
    Tap("HatEntry");
    Tap("EquipButton");
    EXPECT_TRUE(IsTextVisible("HP: 110"));
    EXPECT_FALSE(Inventory().IsItemDiscovered(HAT));

    StartRun();
    EXPECT_FLOAT_EQ(Hero().MaxHealth(), 110);
    // The attack of 10 rises to 10.5 through one level of Power, while the hat accounts for the
    // extra health.
    EXPECT_FLOAT_EQ(Hero().ActorDataModifier().AttackDamage(), 10.5f);
    EXPECT_EQ(Hero().GetAttachmentPoint("Hat").ChildCount(), 1);
}

TEST_F(HomeProgressionTest, RateOfFireRisesFromLevelToLevel) {
    Talents().SetTalentLevel("RateOfFire", 1);
    Tap("TalentsTab");
    Tap("Rate of Fire");
    EXPECT_TRUE(IsTextVisible("1.04") && IsTextVisible("1.09"));
}

TEST_F(HomeProgressionTest, SlotsAndTilesSayWhyTheyRefuse) {
    StartAtLevel(1);
    Inventory().Equip(HAT, true);
    Tap("EquipmentTab");
    Tap("HatSlot");
    Tap("Unequip");
    // The steps depend on their order, as each tap acts on the screen the one before left open:
    // Unequip refuses because WeaponSlot has just opened the rifle, and CloseButton then uncovers
    // the attack value.
    const std::pair<const char*, const char*> steps[] = {
        {"HatSlot", "No item equipped"},      {"ShieldSlot", "Unlock at level 3"},
        {"WeaponSlot", "ASSAULT RIFLE"},      {"Unequip", "Must have a weapon equipped!"},
        {"CloseButton", "ATTACK: 10"},        {"TalentsTab", "LOCKED"},
        {"Thief", "Unlock at Player Level 4"}};
    for (const auto& [target, answer] : steps) {
        Do(fmt::format("tap {}", target));
        StepSeconds(0.6);
        EXPECT_TRUE(IsTextVisible(answer)) << target;
    }
    EXPECT_TRUE(NoDialogs());
    EXPECT_TRUE(Camera::Main());
    // Leaving the equipment tab must remove its preview while the main camera remains.
    EXPECT_FALSE(FindComponent<EquipRenderTargetController>());
}

TEST_F(HomeProgressionTest, TheGridSkipsUnknownItemsAndCyclesItsOrder) {
    // Written into the stored list directly, as a save from which the item's definition has since
    // disappeared would have it.
    Store().Load<InventoryProfileData>().m_items.push_back({.m_key = "long gone"});
    for (const char* key : {"inv_hat_scrap_crown", "inv_weapon_hammer"})
        Inventory().AddInventoryItemToProfile(key, 1, true);
    Tap("EquipmentTab");
    // The fifth tap gives the first answer again, so the order has come full circle. Neighbouring
    // orders may share their first item, as the two crowns show.
    for (const char* first : {RIFLE, "inv_weapon_hammer", "inv_hat_scrap_crown", "inv_hat_scrap_crown", RIFLE}) {
        Tap("SortButton");
        EXPECT_EQ(FindComponent<InventoryGridAdapter>()->Keys().front(), first);
    }
    // The rifle and the two added items; the unknown key gets no cell.
    EXPECT_EQ(FindComponent<InventoryGridAdapter>()->ItemCount(), 3);
}

TEST_F(HomeProgressionTest, EveryItemHasAnIconAndFitsEveryBody) {
    for (const InventoryItem& item : Inventory().Items()) {
        EXPECT_TRUE(Inventory().GetViewItem(item.m_key)->m_sprite) << item.m_key;
        Inventory().Equip(item.m_key, true);
        Do("tap EquipmentTab");
        StepSeconds(0.5);
        // Ends on Skin0, so the next item starts from the same body.
        for (const char* skin : {"Skin1", "Skin2", "Skin3", "Skin0"}) Do(fmt::format("tap {}", skin));
        // The slot's enum name plus "Slot" is the name of its widget, as in HatSlot, so renaming
        // an enumerator breaks this tap.
        Tap(fmt::format("{}Slot", EnumName(item.m_slot)));
        Do("tap CloseButton");
        // Leaving the tab makes the next round open the equipment screen anew with the next item
        // worn.
        Tap("DungeonTab");
    }
}

} // namespace
} // namespace vx::game
