/*
 * Describes the buff catalogue to the engine's type system, and answers two queries on it: an
 * entry's value as display text, and the entries of one category.
 */
#include "game/progression/merchant/BuffShopData.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"

namespace vx::game {

void BuffShopData::Describe(TypeBuilder<BuffShopData>& type) {
    type.Field("m_name", &BuffShopData::m_name)
        .Field("m_description", &BuffShopData::m_description)
        .Field("m_icon", &BuffShopData::m_icon)
        .Field("m_key", &BuffShopData::m_key)
        .Field("m_category", &BuffShopData::m_category)
        .Field("m_costsPerLevel", &BuffShopData::m_costsPerLevel)
        .Field("m_valueForm", &BuffShopData::m_valueForm);
}

std::string BuffShopData::ValueText(std::string_view number) const {
    std::string text = m_valueForm;
    // Only the first "{}" is filled: the form "{}%" with "15" gives "15%". A form without a slot
    // comes back unchanged.
    if (const std::size_t slot = text.find("{}"); slot != std::string::npos) text.replace(slot, 2, number);
    return text;
}

void BuffShopArrayData::Describe(TypeBuilder<BuffShopArrayData>& type) {
    type.Field("m_data", &BuffShopArrayData::m_data);
}

std::vector<BuffShopData> BuffShopArrayData::BuffsByCategory(BuffCategory category) const {
    // The result holds copies in catalogue order, so pointers into it last only as long as the
    // returned vector.
    std::vector<BuffShopData> buffs = m_data;
    std::erase_if(buffs, [=](const BuffShopData& buff) { return buff.m_category != category; });
    return buffs;
}

} // namespace vx::game
