#pragma once

#include "engine/content/Asset.h"

namespace vx {
class Sprite;
}

namespace vx::game {

enum class BuffCategory { Weapon, Character, Item };

// One buff that the merchants sell.
struct BuffShopData {
    static void Describe(TypeBuilder<BuffShopData>& type);

    std::string m_name;
    std::string m_description;
    Ref<Sprite> m_icon;
    std::string m_key; // of the actor's modifier blob that a purchase levels up
    BuffCategory m_category = BuffCategory::Weapon;
    std::vector<int> m_costsPerLevel; // in adventure coins, by the level that the buff has now
    // How the pause dialog shows the buff's value: "{}" stands for the number, as in "{} HP" or "{}%".
    std::string m_valueForm = "{}";

    std::string ValueText(std::string_view number) const;
};

// The catalogue of buffs, for the merchants and the pause dialog.
class BuffShopArrayData : public Asset {
public:
    static void Describe(TypeBuilder<BuffShopArrayData>& type);

    const std::vector<BuffShopData>& Buffs() const { return m_data; }
    std::vector<BuffShopData> BuffsByCategory(BuffCategory category) const;

private:
    std::vector<BuffShopData> m_data;
};

} // namespace vx::game
