/*
 * Checks what drops are worth, when they are credited and how experience shows on the merchant
 * bar, all without a match. LonePlayer supplies the counters that drops and the bar work on, while
 * dropped items land in the match profile, which RunLoot reads. Drops take time to arrive, so
 * tests step the clock before looking at the counters, or call CollectAll to settle them at once.
 * Tables of experience are parsed from inline JSON to keep the thresholds small.
 */
#include "engine/ui/Image.h"
#include "game/actors/ActorController.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/progression/XPData.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/LocalPickups.h"
#include "game/progression/loot/LootService.h"
#include "game/progression/merchant/ShopKillBar.h"
#include "game/progression/results/Experience.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

// A player's counters without a match around them.
struct LonePlayer : Tracked, IMatchPlayer {
    Ref<ActorController> Actor() const override { return actor; }
    // Creates nothing and returns the existing actor's object, so actor must be set before this is
    // called.
    GameObject& CreateActor(InstantiateActorReason, float, Vec3, Quat) override { return actor->Object(); }
    int SlotIndex() const override { return 0; }
    bool GameOver() const override { return false; }
    void SetGameOver(bool) override {}
    bool ReadyToLevelUp() const override { return XP >= MatchXPData->Threshold(XPLevel); }

    // Left empty in tests where the player counts as dead or has no place in the world.
    Ref<ActorController> actor;
};

class LootTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static LootService& Loot() { return GetService<LootService>(); }
    // Returns a reference into the loaded match profile, so a test sees items as they are
    // credited, without a reload.
    static std::vector<InventoryData>& RunLoot() {
        return GetService<PlayerProfileService>().Load<MatchProfileData>().playerMatchProfileData.m_lootItems;
    }

    LonePlayer player;
};

TEST_F(LootTest, EveryEnemyDropsSomethingThatExists) {
    const auto& table = Content::Load<EnemyLootDropData>("data/loot/EnemyLootDrops");
    // Counts up until a number is no enumerator, which covers all types only while the enum starts
    // at 0 and has no gaps.
    for (int type = 0; EnumFromInt<EnemyType>(type); ++type) {
        for (const LootDrop& drop : table.GetLootDropsForEnemy(static_cast<EnemyType>(type))) {
            EXPECT_TRUE(Loot().HasKey(drop.m_type, drop.m_key)) << drop.m_key;
        }
    }
    for (const std::string& bucket : Loot().GetKeys(LootType::Loot)) {
        // LootKey draws from a bucket, so it is called 200 times to give rare entries a chance to
        // turn up as well.
        for (int draw = 0; draw < 200; ++draw)
            ASSERT_TRUE(GetService<InventoryService>().GetItemFromKey(Loot().LootKey(bucket))) << bucket;
    }
}

TEST_F(LootTest, DropsForADeadPlayerAreStillCreditedOnce) {
    for (int i = 0; i < 2; ++i) {
        Loot().Drop(player, LootType::Coins, "Pile", {});
        Loot().Drop(player, LootType::Health, "Small", {});
        Loot().Drop(player, LootType::Loot, "inv_weapon_hammer", {}, {}, false);
        StepSeconds(4);
    }
    EXPECT_EQ(player.Coins, 2 * Loot().CoinsAmount("Pile"));
    ASSERT_EQ(RunLoot().size(), 1u);
    // The second hammer raises the count of the first entry instead of adding another.
    EXPECT_EQ(RunLoot()[0].m_count, 2);
}

TEST_F(LootTest, TheEndOfAMatchCreditsWhatIsStillInFlight) {
    Loot().Drop(player, LootType::Adventure_Coins, "Boss", {});
    Loot().Drop(player, LootType::Loot, "Boss", {});
    StepFrames(5);
    Loot().CollectAll();
    // Checked without stepping a frame, since CollectAll must credit at once.
    EXPECT_EQ(RunLoot().size(), 1u);
    StepSeconds(4);
    // The extra seconds would let a drop that is still flying arrive a second time, so the amount
    // must be exactly one drop's worth.
    EXPECT_EQ(player.AdventureCoins, Loot().AdventureCoinsAmount("Boss"));
}

TEST_F(LootTest, AnItemCatchesUpWithARunningPlayer) {
    // Inactive, as only its place matters.
    GameObject& runner = Spawn(R"({"active": false, "position": [5, 0, 0], "ActorController": {}})");
    player.actor = runner.GetComponent<ActorController>();
    Loot().Drop(player, LootType::Loot, "Chest", {});
    EXPECT_TRUE(StepUntil(5, [&] {
        // The player moves 0.1 further with each check, so an item flying to the place where it
        // was dropped for would never arrive.
        runner.SetPosition(runner.Position() + RIGHT * 0.1f);
        return !RunLoot().empty();
    }));
}

TEST_F(LootTest, AnUnknownTypeOrItemDropsNothing) {
    // The number 9 lies outside the known loot types, and the cast gets it past the compiler.
    EXPECT_FALSE(Loot().Drop(player, static_cast<LootType>(9), "Small", {}));
    EXPECT_FALSE(Loot().Drop(player, LootType::Loot, "NoSuchBucket", {}));
}

TEST_F(LootTest, TheMerchantBarIsRightAfterARestoreAndAtExactlyTheThreshold) {
    player.MatchXPData = dynamic_cast<XPData&>(Content::ParseAsset(R"({"type": "XPData", "m_XPLevels": [10, 20]})"));
    // Experience and level are set before the bar is attached, as after a restore, so the bar must
    // read them and not wait for a change.
    player.XP.SetValue(5);
    player.XPLevel.SetValue(1);
    GameObject& bar =
        Instantiate(*Content::FindTemplate("ShopKillBar"), &GetService<UserInterfaceService>().HudParent());
    const Image& fill = *bar.Find("Fill")->GetComponent<Image>();
    bar.GetComponent<ShopKillBar>()->AttachPlayer(player);
    StepSeconds(1.1);
    // At level 1 the threshold is the second entry, 20, and 5 / 20 gives 0.25.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);

    player.XP.SetValue(20);
    player.ShopKills.SetValue(1);
    StepSeconds(0.5);
    // One point past the threshold, coming while the bar may still be moving. The fill must end at
    // 1 and not at 21 / 20.
    player.XP.SetValue(21);
    Do("wait 2 SHOP READY!");
    EXPECT_EQ(fill.FillAmount(), 1);

    player.XP.SetValue(0);
    // Read without stepping a frame: a reset empties the bar at once instead of sliding back.
    EXPECT_EQ(fill.FillAmount(), 0);
    Do("wait 0 KILLS:");
}

// Its cue comes only once the tutorial is done, so in the tutorial the first shop kill is all that brings it in.
TEST_F(LootTest, TheFirstShopKillBringsTheMerchantBarInEvenInTheTutorial) {
    // Set before the bar is created, so that it is in the tutorial from the start.
    GetService<GameService>().Configuration().SetSceneName(std::string(GameService::FTUE_SCENE));
    player.MatchXPData = dynamic_cast<XPData&>(Content::ParseAsset(R"({"type": "XPData", "m_XPLevels": [10]})"));
    GameObject& bar =
        Instantiate(*Content::FindTemplate("ShopKillBar"), &GetService<UserInterfaceService>().HudParent());
    bar.GetComponent<ShopKillBar>()->AttachPlayer(player);
    EXPECT_FALSE(bar.Find("Frame")->IsActive());
    player.ShopKills.SetValue(1);
    EXPECT_TRUE(bar.Find("Frame")->IsActive());
}

TEST_F(LootTest, ExperienceClimbsAsManyLevelsAsItPaysForAndStopsAtTheTop) {
    Experience untabled;
    untabled.SetValue(1'000);
    // Without a table there are no thresholds to pay for, so even 1000 points leave the level at
    // 0.
    EXPECT_EQ(untabled.Level(), 0);

    Experience experience;
    experience.MatchXPData =
        dynamic_cast<XPData&>(Content::ParseAsset(R"({"type": "XPData", "m_XPLevels": [10, 20]})"));
    std::vector<int> reports; // levels as negative numbers, values as they are
    experience.LevelChanged.Add(&experience, [&](int level) { reports.push_back(-level); });
    experience.ValueChanged.Add(&experience, [&](int value) { reports.push_back(value); });
    experience.SetValue(35);
    // Of 35 points, 10 pay for level 1 and 20 for level 2, leaving 5. Each level is reported as it
    // is reached, and the value once, after the climbing is over.
    EXPECT_EQ(reports, (std::vector{-1, -2, 5}));
    EXPECT_TRUE(experience.IsLevelMaximum());
    experience.SetValue(5);
    // The value was already 5, so setting it again reports nothing.
    EXPECT_EQ(reports.size(), 3u);
}

} // namespace
} // namespace vx::game
