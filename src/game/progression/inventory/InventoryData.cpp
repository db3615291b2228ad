/*
 * Registers by name the fields of one owned item: its key, slot and count, and its worn and new
 * flags.
 */
#include "game/progression/inventory/InventoryData.h"

#include "engine/base/Describe.h"

namespace vx::game {

void InventoryData::Describe(TypeBuilder<InventoryData>& type) {
    type.Field("m_key", &InventoryData::m_key)
        .Field("m_slot", &InventoryData::m_slot)
        .Field("m_count", &InventoryData::m_count)
        .Field("m_equipped", &InventoryData::m_equipped)
        .Field("m_discovered", &InventoryData::m_discovered);
}

} // namespace vx::game
