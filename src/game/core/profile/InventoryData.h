#pragma once

#include "engine/base/Type.h"

namespace vx::game {

enum class EquipmentSlots { Amulet, Armor, Boots, Hat, Shield, Weapon };
inline constexpr int EQUIPMENT_SLOT_COUNT = 6;

enum class Rarity { COMMON, RARE, EPIC, LEGENDARY };

// An item that the player owns, or has looted in the current run.
struct InventoryData {
    static void Describe(TypeBuilder<InventoryData>& type);

    std::string m_key;
    EquipmentSlots m_slot = EquipmentSlots::Amulet;
    int m_count = 1;
    bool m_equipped = false;
    bool m_discovered = false; // true while the item is new: the player has not looked at it yet
};

// Leaves one record of each item, holding the counts of all, and none of an item counted below 1.
void MergeItems(std::vector<InventoryData>& items);

} // namespace vx::game
