/*
 * Opens the shop dialogs directly in a running match and checks what they list, sell and leave
 * behind when they close; the last test drops supply crates instead. SetUp gives the player 500
 * coins, which the sale is measured against. Dialogs need time to settle, so taps are followed by
 * a wait, while presses that must be ignored follow at once.
 */
#include "ShopTest.h"
#include "game/combat/pickups/Consumables.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/merchant/AdventureShop.h"
#include "game/progression/merchant/BuffOffer.h"
#include "game/progression/merchant/MerchantShopScreenController.h"
#include "game/progression/skills/SkillDrops.h"

namespace vx::game {
namespace {

class ShopScreenTest : public ShopTest {
protected:
    void SetUp() override {
        StartMatch();
        StepSeconds(4);
        Player().AdventureCoins.SetValue(500);
    }

    // The extra second lets the page change finish before the next tap or check.
    void TapAndWait(std::string_view button) {
        Do(fmt::format("tap {}", button));
        StepSeconds(1);
    }
};

TEST_F(ShopScreenTest, TheFullMerchantListsACategorySellsFromItAndReopensOnTheCategories) {
    auto& shop = Push<MerchantShopScreenController>("FullMerchantDialog");
    StepSeconds(1.5);
    TapAndWait("ItemButton");
    // The item list is already open, so this second choice must be ignored: the rows and the HP
    // text still belong to items.
    shop.UpgradeCategoryButtonPressed(BuffCategory::Weapon);
    EXPECT_EQ(FindComponents<BuffOffer>().size(), 2u);
    EXPECT_TRUE(Shows("HP 0 -> HP 50"));

    TapAndWait("BackButton");
    TapAndWait("WeaponButton");
    EXPECT_TRUE(Shows("LV 0 -> LV 1"));
    const auto rows = FindComponents<BuffOffer>();
    const auto multiShot = *std::ranges::find(rows, "MULTI_SHOT", [](const auto& row) { return row->Data().m_key; });
    // The first press reaches the top level, so the second must neither raise it nor charge again;
    // the coins below drop by one price only.
    for (int press = 0; press < 2; ++press) multiShot->OnBuyButtonPressed();
    EXPECT_TRUE(Shows("LV 1 Max") && Shows("Max level reached"));
    EXPECT_EQ(Level("MULTI_SHOT"), 1);
    EXPECT_EQ(Player().AdventureCoins, 500 - multiShot->Data().m_costsPerLevel[0]);

    TapAndWait("CloseButton");
    Push<MerchantShopScreenController>("FullMerchantDialog");
    StepSeconds(1.5);
    // This button belongs to the category page, so finding it shows that the reopened dialog did
    // not return to the weapon list.
    TapAndWait("CharacterButton");
    EXPECT_TRUE(Shows("Big Heart"));
}

TEST_F(ShopScreenTest, TheAdventureShopClosesOnItsCountdownOrOnOneChoiceAndGivesTheInputBack) {
    Push<AdventureShopScreenController>("AdventureShopDialog");
    // Still open after 10.5 seconds and closed after 11.5, so the countdown ends between the two.
    StepSeconds(10.5);
    EXPECT_FALSE(Hero().IsInputAttached());
    StepSeconds(1);
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_TRUE(Hero().IsInputAttached());

    Tracked listener;
    std::vector<std::tuple<SkillID, int, int>> choices;
    // Registered after the first visit, so the shop that ran out of time adds nothing to the
    // choices.
    GetService<MessageService>().RegisterListener<Messages::AdventureShopItemMade>(
        &listener, [&](const Messages::AdventureShopItemMade& made) {
            choices.emplace_back(made.skill->m_skillID, made.cost, made.pathID);
        });
    Push<AdventureShopScreenController>("AdventureShopDialog").StockPaths();
    StepSeconds(1.5);
    Do("tap Pinball");
    // The second tap comes while the first choice is being handled, and must not be recorded.
    Do("tap Big Heart");
    StepSeconds(1.5);
    // The extra parentheses keep the commas of the list from being read as macro arguments. Each
    // entry holds skill, cost and path in that order.
    EXPECT_EQ(choices, (decltype(choices){{SkillID::RICOCHET, 40, 2}}));
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_TRUE(Hero().IsInputAttached());
}

TEST_F(ShopScreenTest, EachSupplyDropLandsWithAPickupAndComesBackWholeFromThePool) {
    for (const char* name :
         {"SupplyDrop", "HealSupplyDrop", "PowerupSupplyDrop", "OneShotPowerupSupplyDrop", "SkillSelectSupplyDrop"}) {
        // The second life is the one that may reuse an object from the first, so anything not
        // reset shows up there.
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(fmt::format("{}, life {}", name, life));
            GameObject& spawner =
                Spawn(fmt::format(R"({{ "base": "@templates/spawners/SupplyDropSpawner", "position": [0, 0, 12],
                "SupplyDropSpawnerController": {{ "m_prefab": "@templates/drops/{}" }} }})",
                                  name));
            StepSeconds(0.5);
            // Half a second in, the drop has not yet delivered; the pickup must be there at two
            // seconds.
            EXPECT_FALSE(FindComponent<ConsumableController>());
            StepSeconds(1.5);
            EXPECT_EQ(FindComponents<ConsumableController>().size(), 1u);
            if (const auto station = FindComponent<SkillSelectSupplyDrop>()) {
                const Ref<GameObject> shield = FindComponent<SupplyDropController>()->ShieldCore();
                // The first life ends with the shield shrunk to 0, so in the second life this
                // proves the scale was restored.
                EXPECT_TRUE(shield->IsActive() && shield->LocalScale() == Vec3(1));
                station->HideShieldCore();
                StepSeconds(3);
                EXPECT_EQ(shield->LocalScale(), Vec3(0));
            }
            FindComponent<SupplyDropSpawnController>()->Hide();
            StepSeconds(1);
            EXPECT_FALSE(FindComponent<SupplyDropSpawnController>() || FindComponent<ConsumableController>());
            // The used spawner is switched off before the next one is made, so it cannot interfere
            // with the following life.
            spawner.SetActive(false);
            StepFrames(2);
        }
    }
}

} // namespace
} // namespace vx::game
