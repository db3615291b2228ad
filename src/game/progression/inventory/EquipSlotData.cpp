/*
 * Registers by name the fields that tie a slot key to its unlock level, and the one that holds a
 * marked object's item key.
 */
#include "game/progression/inventory/EquipSlotData.h"

#include "engine/base/Describe.h"

namespace vx::game {

void EquipSlotData::Describe(TypeBuilder<EquipSlotData>& type) {
    type.Field("m_slotKey", &EquipSlotData::m_slotKey).Field("m_slotUnlockLevel", &EquipSlotData::m_slotUnlockLevel);
}

void InventoryItemController::Describe(TypeBuilder<InventoryItemController>& type) {
    type.Field("m_key", &InventoryItemController::m_key);
}

} // namespace vx::game
