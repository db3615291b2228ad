/*
 * Plays short matches in which a merchant turns up, and checks who gets one, what it sells and
 * when the zone counts as completed. A test first calls Enter, which starts the match, walks the
 * hero in and begins counting completions. Browse then opens the dialog, Offer fixes which buff is
 * on the first card, and Volley measures what a purchase did to the weapon. Both kinds of zone
 * share this path, so the tests differ mainly in how the visit ends.
 */
#include "ShopTest.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/flow/spawning/Lifetimes.h"
#include "game/progression/XPData.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/loot/LocalPickups.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/progression/merchant/SupplyDrop.h"

namespace vx::game {
namespace {

class MerchantTest : public ShopTest {
protected:
    static constexpr const char* ENEMY_ZONE = R"("base": "@templates/zones/EnemyZone",
        "EnemyZoneController": { "m_zoneID": 1, "m_enemiesPrefab": ["@templates/dungeons/tutorial/LoneLookout"] })";
    static constexpr const char* SHOP_ZONE =
        R"("base": "@templates/zones/ShopZone", "ShopZoneController": { "m_zoneID": 1 })";

    // Walks the player into a zone of that kind, and counts its completions.
    void Enter(std::string_view zone) {
        // The zone constants are bare member lists, so the braces around them come from here;
        // doubled braces print as single ones, and the position is appended to the list.
        StartMatch(
            fmt::format(R"({{ "base": "@templates/zones/SpawnZone" }}, {{ {}, "position": [0, 0, 12] }})", zone));
        StepSeconds(1);
        // A failed assertion returns from this helper only, not from the test, so completions
        // would then stay uncounted.
        ASSERT_TRUE(WalkTo({0, 0, 15}));
        StepSeconds(0.5);
        // Only completions from here on are counted, half a second after the walk has ended.
        Zones().CurrentZone()->CompletedEvent.Add(&listener, [this](ZoneController&) { ++completions; });
    }

    static Ref<ShopSupplyDropController> Merchant() { return FindComponent<ShopSupplyDropController>(); }
    static const std::vector<BuffShopData>& Catalogue() {
        return Content::Load<BuffShopArrayData>("data/merchant/Buffs").Buffs();
    }

    // The result of the walk is not checked; a dialog opening within three seconds is the proof of
    // arrival.
    void Browse() {
        ASSERT_TRUE(Merchant());
        WalkTo(Merchant()->Object().Position());
        ASSERT_TRUE(StepUntil(3, IsDialogOpen));
        StepSeconds(3);
    }

    // Puts that buff on the first card, and returns its price.
    static int Offer(std::string_view key) {
        // The key must be in the catalogue, because the search result is dereferenced straight
        // away.
        const BuffShopData& buff = *std::ranges::find(Catalogue(), key, &BuffShopData::m_key);
        FindComponent<BuffOffer>()->Initialise(Player(), buff);
        // Prices are indexed by the level already owned, so a buff at level 0 costs the first
        // entry.
        return buff.m_costsPerLevel.at(Level(key));
    }

    // How many shots leave the player's weapon together.
    int Volley() {
        const auto isOwn = [](const auto& shot) { return shot->Object().Name().starts_with("PlayerProjectile"); };
        const auto shots = [&] {
            return static_cast<int>(std::ranges::count_if(FindComponents<ProjectileController>(), isOwn));
        };
        // The enemy is only something to shoot at, four units to the side and without input.
        // Counting stops at the first frame that has a shot, so later volleys are not added; with
        // no shot in five seconds the result is 0.
        ActorController& target = SpawnEnemy("EnemyBadlander01", Hero().Object().Position() + Vec3(4, 0, 0));
        target.DetachInput();
        StepUntil(5, [&] { return shots() > 0; });
        return shots();
    }

    Tracked listener;
    int completions = 0;
};

TEST_F(MerchantTest, AKillDropsLootThatFliesToItsCounterAndAShortBarOpensTheDoor) {
    Enter(ENEMY_ZONE);
    ASSERT_TRUE(StepUntil(20, [] { return FindComponent<AdventureCoinPickupController>(); }));
    // The pickup exists but nothing is credited yet: coins count when they arrive, not when they
    // drop.
    EXPECT_EQ(Player().AdventureCoins, 0);
    StepSeconds(5);

    EXPECT_FALSE(FindComponent<AdventureCoinPickupController>());
    EXPECT_GT(Player().AdventureCoins, 0);
    EXPECT_GT(Player().Coins, 0);
    // The quotes make the whole text match, so 5 is not found inside 15.
    EXPECT_TRUE(Shows(fmt::format("\"{}\"", Player().AdventureCoins.Value())));
    EXPECT_FALSE(Merchant());
    EXPECT_EQ(completions, 1);
}

TEST_F(MerchantTest, AFullBarBringsTheMerchantWhoseBuffChangesTheShots) {
    Enter(ENEMY_ZONE);
    // One point short of the threshold, so the experience from the fight has to fill the bar.
    Player().XP.SetValue(Player().MatchXPData->Threshold(0) - 1);
    ASSERT_TRUE(StepUntil(20, Merchant));
    StepSeconds(4);
    Browse();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Time::Scale(), 1);

    const int price = Offer("FRONT_SHOT");
    // One coin too few must be refused without raising the level; the exact price below must pass
    // and leave 0.
    Player().AdventureCoins.SetValue(price - 1);
    Do("tap BuyButton0");
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Level("FRONT_SHOT"), 0);

    Player().AdventureCoins.SetValue(price);
    Do("tap BuyButton0");
    EXPECT_EQ(Player().AdventureCoins, 0);
    Do("tap CloseButton");

    EXPECT_FALSE(IsDialogOpen() || Merchant());
    EXPECT_EQ(completions, 1);
    // Levelling up through this merchant uses up the bar, unlike the visit in a shop zone.
    EXPECT_EQ(Player().XP, 0);
    EXPECT_EQ(Player().XPLevel, 1);
    EXPECT_EQ(Volley(), 2);
}

TEST_F(MerchantTest, AShopRoomHasOneMerchantWhoWaitsForTheBrowsingPlayerAndCostsNoExperience) {
    Enter(SHOP_ZONE);
    // A full bar and a kill would each be a reason for a second merchant, yet there must still be
    // one.
    Player().XP.SetValue(Player().MatchXPData->Threshold(0));
    SpawnEnemy("EnemyBadlander01", {3, 0, 16}).Kill();
    StepSeconds(4);
    EXPECT_EQ(FindComponents<ShopSupplyDropController>().size(), 1u);

    Browse();
    // An ignored merchant is gone within 70 seconds, so one that is still here was held by the
    // open dialog.
    StepSeconds(70);
    EXPECT_TRUE(Merchant());
    EXPECT_EQ(completions, 0);

    Do("tap CloseButton");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Player().ReadyToLevelUp());
    EXPECT_EQ(Player().XPLevel, 0);
}

TEST_F(MerchantTest, AnIgnoredMerchantLeavesAndOpensTheDoor) {
    Enter(SHOP_ZONE);
    EXPECT_TRUE(StepUntil(70, [] { return !Merchant(); }));
    EXPECT_EQ(completions, 1);
}

TEST_F(MerchantTest, NothingIsSoldToTheDeadButTheZoneStillCompletes) {
    Enter(SHOP_ZONE);
    Browse();
    Player().AdventureCoins.SetValue(500);
    const Ref<BuffOffer> offer = FindComponent<BuffOffer>();
    Hero().Kill();
    // The actor is tested first because it may already be gone, and Hero() is then not asked for.
    ASSERT_TRUE(StepUntil(1, [] { return !Player().Actor() || !Hero().IsAlive(); }));
    // The handler is called directly, once with a dead hero and once with no actor at all, so the
    // refusal does not depend on the button being reachable.
    offer->OnBuyButtonPressed();
    ASSERT_TRUE(StepUntil(10, [] { return !Player().Actor(); }));
    offer->OnBuyButtonPressed();
    EXPECT_EQ(Player().AdventureCoins, 500);

    Merchant()->GetComponentInParent<LifetimeController>()->Destroy();
    EXPECT_EQ(completions, 1);
}

TEST_F(MerchantTest, CardsWithoutACandidateOrAPriceStayHidden) {
    Enter(SHOP_ZONE);
    for (const BuffShopData& buff : Catalogue()) {
        // This edits the loaded catalogue itself, not a copy. With item prices cleared and the
        // weapon removed, only the character card has something to sell.
        if (buff.m_category == BuffCategory::Item) const_cast<BuffShopData&>(buff).m_costsPerLevel.clear();
    }
    Hero().RemoveAttachments(EquipmentSlots::Weapon);
    Browse();

    const auto offers = FindComponents<BuffOffer>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->Data().m_category, BuffCategory::Character);
}

TEST_F(MerchantTest, EveryBuffCanBeBoughtToItsLastLevelAndItemsTakeEffect) {
    Enter(SHOP_ZONE);
    Browse();
    const auto offers = FindComponents<BuffOffer>();
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_NE(offers[0]->Data().m_key, offers[1]->Data().m_key);

    const float maxHealth = Hero().MaxHealth();
    // Lost health and an empty special move give the item buffs something visible to restore.
    Hero().Damage(40);
    Hero().SpecialMove()->SetNumUses(0);
    Player().AdventureCoins.SetValue(100000);
    StepFrames(5);
    for (const BuffShopData& buff : Catalogue()) {
        SCOPED_TRACE(buff.m_key);
        const int levels = Hero().Buff()->GetMaxLevel(buff.m_key);
        ASSERT_EQ(Count(buff.m_costsPerLevel), levels);
        const float before = Hero().Buff()->GetValues(buff.m_key).at(0).m_value;
        Offer(buff.m_key);
        // The level count includes the unbought level 0, so a count of 3 means two purchases.
        // After the last one the button must disappear.
        for (int level = 1; level < levels; ++level) Do("tap BuyButton0");
        EXPECT_NE(Hero().Buff()->GetValues(buff.m_key).at(0).m_value, before);
        EXPECT_FALSE(Shows("BuyButton0"));
    }
    Do("tap CloseButton");

    EXPECT_GT(Hero().MaxHealth(), maxHealth);
    EXPECT_EQ(Hero().Health(), Hero().MaxHealth());
    EXPECT_GT(Hero().SpecialMove()->NumUses(), 0);
}

} // namespace
} // namespace vx::game
