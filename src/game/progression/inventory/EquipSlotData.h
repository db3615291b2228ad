#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

// From which player level, counted from 0, an equipment slot can be used.
class EquipSlotData : public Asset {
public:
    static void Describe(TypeBuilder<EquipSlotData>& type);

    const std::string& EquipmentSlotKey() const { return m_slotKey; }
    int EquipmentSlotUnlockLevel() const { return m_slotUnlockLevel; }

private:
    std::string m_slotKey;
    int m_slotUnlockLevel = 0;
};

// Marks an object with the key of its item.
class InventoryItemController : public Component {
public:
    static void Describe(TypeBuilder<InventoryItemController>& type);

    const std::string& Key() const { return m_key; }

private:
    std::string m_key;
};

} // namespace vx::game
