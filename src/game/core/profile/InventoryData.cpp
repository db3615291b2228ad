/*
 * Names the saved fields of an inventory item and merges a list so that a key occurs once.
 */
#include "game/core/profile/InventoryData.h"

#include "engine/base/Describe.h"
#include "game/core/blocks/ValueMath.h"

namespace vx::game {

void InventoryData::Describe(TypeBuilder<InventoryData>& type) {
    type.Field("m_key", &InventoryData::m_key)
        .Field("m_slot", &InventoryData::m_slot)
        .Field("m_count", &InventoryData::m_count)
        .Field("m_equipped", &InventoryData::m_equipped)
        .Field("m_discovered", &InventoryData::m_discovered);
}

// The first item with a count of at least 1 decides the key's place, slot and flags, and later
// ones add only their count. Counts of 2, 0 and 3 under one key leave one item of 5.
void MergeItems(std::vector<InventoryData>& items) {
    std::vector<InventoryData> merged;
    for (const InventoryData& item : items) {
        if (item.m_count < 1) continue;
        const auto known = std::ranges::find(merged, item.m_key, &InventoryData::m_key);
        if (known == merged.end()) {
            merged.push_back(item);
        } else {
            known->m_count = SaturatingAdd(known->m_count, item.m_count);
        }
    }
    items = std::move(merged);
}

} // namespace vx::game
