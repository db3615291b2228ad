#pragma once

#include "game/progression/merchant/BuffShopData.h"
#include "game/progression/merchant/ShopScreen.h"
#include "game/progression/skills/Skills.h"

namespace vx {
class ScrollView;
}

namespace vx::game {

class InGameAdventureCoinsController;

// What each level of a skill costs.
struct MerchantShopChoiceData {
    static void Describe(TypeBuilder<MerchantShopChoiceData>& type);

    SkillID m_skillID = SkillID::ATTACK_BOOST;
    std::vector<int> m_costs;
};

class MerchantShopArrayData : public Asset {
public:
    static void Describe(TypeBuilder<MerchantShopArrayData>& type);

    const std::vector<MerchantShopChoiceData>& MerchantShopData() const { return m_merchantShopPathData; }

private:
    std::vector<MerchantShopChoiceData> m_merchantShopPathData;
};

// The full merchant: a page of the three categories, and a page that lists all of the chosen one's buffs.
class MerchantShopScreenController : public ShopScreen {
public:
    static void Describe(TypeBuilder<MerchantShopScreenController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;

    void UpgradeCategoryButtonPressed(BuffCategory category);
    void OnBackButtonPressed();

private:
    Routine Show();
    Routine TurnToRows();
    Routine TurnToCategories();
    // Slides both pages until the categories stand at `x`.
    Tween SlidePages(float x, float seconds);
    void CloseCategory();

    Ref<GameObject> m_adventureChoicesViewportTransform; // the page of categories
    Ref<GameObject> m_merchantChoicesTransformHolder;    // the page of rows
    Ref<GameObject> m_merchantChoicesTransform, m_merchantUpgraceChoicePrefab, m_backButton;
    Ref<ScrollView> m_scrollRect;
    Ref<InGameAdventureCoinsController> m_adventureCoinsHolder;
    Ref<BuffShopArrayData> m_buffShopArrayData;
    bool m_isCategoryOpen = false;
};

} // namespace vx::game
