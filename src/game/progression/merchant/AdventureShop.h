#pragma once

// The adventure shop: rows of skills that build on each other, on show for a few seconds. It announces a choice on the
// bus; charging for it and giving it are up to whoever pushes the shop.

#include "game/progression/merchant/ShopScreen.h"
#include "game/progression/skills/Skills.h"

namespace vx {
class Image;
}

namespace vx::game {

struct AdventureShopPathData {
    static void Describe(TypeBuilder<AdventureShopPathData>& type);

    std::string m_pathName;
    std::vector<SkillID> m_skillID;
    std::vector<int> m_costs; // in adventure coins, one for each skill
};

class AdventureShopPathArrayData : public Asset {
public:
    static void Describe(TypeBuilder<AdventureShopPathArrayData>& type);

    const std::vector<AdventureShopPathData>& AdventureShopPaths() const { return m_adventureShopPathData; }

private:
    std::vector<AdventureShopPathData> m_adventureShopPathData;
};

// One skill of a path.
class AdventureChoiceButtonController : public Component {
public:
    static void Describe(TypeBuilder<AdventureChoiceButtonController>& type);

    // `adventurePathID` is its position in the path.
    void Initialise(int adventurePathID, SkillID id, int cost);
    void SetEnableInput(bool enable) { m_enableInput = enable; }

private:
    void OnDisable() override { tween::Stop(Object()); }
    void OnPressed();
    void OnButtonTweenComplete();

    Ref<Text> m_textMesh, m_adventureCoinsCostText;
    Ref<Image> m_uiImage;
    Ref<SkillsArrayData> m_skillsData;
    Ref<AudioClip> m_confirmChoiceAudioClip;

    Skill m_skill;
    int m_cost = 0;
    int m_adventurePathID = 0;
    bool m_enableInput = false;
};

// The row of one path.
class AdventureShopPathController : public Component {
public:
    static void Describe(TypeBuilder<AdventureShopPathController>& type);

    void Initialise(const AdventureShopPathData& data);
    void DestroyAllObjects();

private:
    Ref<GameObject> m_adventureChoiceButtonPrefab, m_instantiateTransform, m_link1Image, m_link2Image;
    Ref<Text> m_pathName;
};

class AdventureShopScreenController : public ShopScreen {
public:
    static constexpr float SHOP_SELECT_TIME_LIMIT = 10;

    static void Describe(TypeBuilder<AdventureShopScreenController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer() override;
    // The shop opens with bare shelves. This adds a row for each path of its table.
    void StockPaths();

private:
    Routine Show();
    void ShowTimeRemaining(float seconds);
    void OnSelectionMade();
    void ClearPaths();

    Ref<Text> m_timeRemainingMesh;
    Ref<GameObject> m_adventureShopPathControllerPrefab;
    Ref<AdventureShopPathArrayData> m_adventureShopPathArrayData;
};

} // namespace vx::game
