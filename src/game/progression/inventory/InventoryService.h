#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "game/core/profile/InventoryData.h"

#include <span>

namespace vx {
class GameObject;
class Sprite;
} // namespace vx

namespace vx::game {

class PlayerProfileService;
struct InventoryProfileData;

// An item of the catalogue.
struct InventoryItem {
    static void Describe(TypeBuilder<InventoryItem>& type);

    std::string m_key;
    EquipmentSlots m_slot = EquipmentSlots::Amulet;
    Rarity m_rarity = Rarity::COMMON;
};

// How an item is shown. Its template lists what a character that equips it wears.
struct InventoryViewData {
    static void Describe(TypeBuilder<InventoryViewData>& type);

    std::string m_key;
    Ref<Sprite> m_sprite;
    Ref<GameObject> m_prefab;
    std::string m_description;
    std::string m_name;
    std::string m_gameObjectName;
    bool m_enabled = true; // whether UnlockAllItems grants it
};

// The colours of a dropped item of one rarity.
struct LootDropParameters {
    static void Describe(TypeBuilder<LootDropParameters>& type);

    Color m_color; // the name label and the beam
    Color m_lightColor;
    Color m_tintColor;
    Color m_emissiveColorA;
    Color m_emissiveColorB;
};

// Knows every item of the game, and which of them the player owns. An owned item that the catalogue does not know
// stays in the profile and is passed over.
class InventoryService : public Service {
public:
    static constexpr std::string_view AMULET_SLOT_KEY = "amulet";
    static constexpr std::string_view ARMOR_SLOT_KEY = "armor";
    static constexpr std::string_view BOOTS_SLOT_KEY = "boots";
    static constexpr std::string_view HAT_SLOT_KEY = "hat";
    static constexpr std::string_view SHIELD_SLOT_KEY = "shield";
    static constexpr std::string_view WEAPON_SLOT_KEY = "weapon";
    static constexpr std::string_view SPECIAL_SLOT_KEY = "special";

    static void Describe(TypeBuilder<InventoryService>& type);
    static std::string_view GetSlotString(EquipmentSlots slot);
    static EquipmentSlots GetSlotFromString(std::string_view text);

    // The catalogue. For an unknown key the first two look-ups give null, and the next two throw.
    const std::vector<InventoryItem>& Items() const { return m_inventoryItems; }
    const InventoryItem* GetItemFromKey(std::string_view key) const;
    const InventoryViewData* GetViewItem(std::string_view key) const;
    Ref<GameObject> GetInventoryPrefab(std::string_view key) const;
    Rarity GetItemRarity(std::string_view key) const { return KnownItem(key).m_rarity; }
    std::vector<InventoryItem> GetInventoryItemsOfType(EquipmentSlots slot) const;
    std::string GetRandomItemForSlot(EquipmentSlots slot, std::span<const std::string> omitList = {}) const;

    Ref<Sprite> GetRaritySprite(Rarity rarity) const { return m_raritySprites.at(Index(rarity)); }
    Color GetRarityColor(Rarity rarity) const { return m_rarityColor.at(Index(rarity)); }
    const LootDropParameters& GetLootDropParameters(Rarity rarity) const {
        return m_lootDropParameters.at(Index(rarity));
    }

    // The owned items. "Discovered" means new: the player has not looked at it yet.
    bool HasItemInProfile(std::string_view key) const { return Owned(key); }
    bool IsItemEquipped(std::string_view key) const { return Owned(key) && Owned(key)->m_equipped; }
    bool IsItemDiscovered(std::string_view key) const { return Owned(key) && Owned(key)->m_discovered; }
    int GetItemCount(std::string_view key) const { return Owned(key) ? Owned(key)->m_count : 0; }
    bool CheckItemsDiscovered() const;
    // Null for an empty slot.
    const InventoryItem* GetEquippedItemFromSlotType(std::string_view slotType) const;
    const InventoryViewData* GetLocalPlayerViewData(EquipmentSlots slot) const;

    void SetItemDiscovered(std::string_view key, bool discovered);
    void AddInventoryItemToProfile(std::string_view key, int count, bool saveToDisk);
    // Empties the item's slot and, with `equip`, puts the item in. One that is not owned is added `count` times.
    void Equip(std::string_view key, bool equip, int count = 1);
    void UnlockAllItems();

private:
    static std::size_t Index(Rarity rarity) { return static_cast<std::size_t>(rarity); }

    void OnEnable() override;
    void CheckCatalogue() const;
    const InventoryItem& KnownItem(std::string_view key) const;
    InventoryProfileData& Record() const;
    InventoryData* Owned(std::string_view key) const;

    ServiceRef<PlayerProfileService> m_playerProfileService;
    std::vector<Ref<Sprite>> m_raritySprites;
    std::vector<Color> m_rarityColor;
    std::vector<InventoryItem> m_inventoryItems;
    std::vector<InventoryViewData> m_inventoryViewData;
    std::vector<LootDropParameters> m_lootDropParameters;
};

} // namespace vx::game
