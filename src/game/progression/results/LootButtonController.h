#pragma once

#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
class Image;
class Text;
} // namespace vx

namespace vx::game {

struct InventoryViewData;

// One reward on the results screen: the run's coins or an item, with a number that counts up.
class LootButtonController : public Component {
public:
    // The names in its UITransitionMessages.
    static constexpr std::string_view COUNTED = "lootButton";
    static constexpr std::string_view ITEM_SHOWN = "equipment";
    static void Describe(TypeBuilder<LootButtonController>& type);

    // Without an item it stands for coins. A bonus is announced, and counted on top.
    void Initialise(int baseCollected, int bonusCollected, const InventoryViewData* item);

private:
    void ShowItem(const InventoryViewData& item);
    Routine RackUp(int baseCollected, int bonusCollected);
    Routine CountUp(int from, int to);

    Ref<Image> m_hudImage, m_rarityImage;
    Ref<Text> m_hudText, m_nameText;
    Ref<AudioClip> m_coinsClip, m_itemClip;
};

} // namespace vx::game
