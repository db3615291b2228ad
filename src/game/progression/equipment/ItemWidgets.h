#pragma once

// The widgets that show items. None keeps what is owned or worn: they ask the inventory whenever that may have changed.

#include "engine/ui/ScrollView.h"

namespace vx {
class AudioClip;
class Image;
class Text;
} // namespace vx

namespace vx::game {

class EquipSlotData;
class EquipmentInfoDialog;
class InventoryService;
class NotificationController;
struct InventoryViewData;
namespace Messages {
struct EqupItemMessage;
}

// One of the six slots around the character: locked, empty, or showing its item.
class EquipmentSlotController : public Component {
public:
    static void Describe(TypeBuilder<EquipmentSlotController>& type);

    void OnButtonPress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemEquipped(const Messages::EqupItemMessage& message);
    void Refresh();
    bool IsUnlocked() const;
    const InventoryViewData* Item() const;

    ServiceRef<InventoryService> m_inventoryService;
    Ref<EquipmentInfoDialog> m_equipmentDialogPrefab;
    Ref<EquipSlotData> m_equipSlotData;
    Ref<Image> m_rarityIcon, m_equippedIcon;
    Ref<GameObject> m_lockedIcon, m_noItemEquippedImage;
    Ref<AudioClip> m_buttonPressAudioClip, m_negativeButtonPressAudioClip;
};

// An owned item: its icon on its rarity, how many there are, and whether it is worn or new.
class EquipmentEntryUIController : public Component {
public:
    static void Describe(TypeBuilder<EquipmentEntryUIController>& type);

    void Initialize(std::string key);
    void OnEquipmentButtonPress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowMarkers();

    ServiceRef<InventoryService> m_inventoryService;
    Ref<NotificationController> m_notificationController;
    Ref<EquipmentInfoDialog> m_equipmentDialogPrefab;
    Ref<Image> m_equipmentIcon, m_rarityIcon;
    Ref<GameObject> m_equipHolder, m_quantityHolder;
    Ref<Text> m_quantityText;
    Ref<AudioClip> m_buttonPressAudioClip;
    std::string m_key;
};

// The grid of everything that the player owns.
class InventoryGridAdapter : public RecyclingList {
public:
    static void Describe(TypeBuilder<InventoryGridAdapter>& type);

    const std::vector<std::string>& Keys() const { return m_keys; }
    // Steps through the orders: worn items first, and then each rarity first.
    void SortList();

private:
    static constexpr int BY_EQUIPPED = -1;

    void OnEnable() override;
    void FillCell(GameObject& cell, int index) override;
    Routine ShowItems();
    void Sort();

    ServiceRef<InventoryService> m_inventoryService;
    Ref<AudioClip> m_buttonPressAudioClip;
    Ref<Text> m_sortText;
    std::vector<std::string> m_keys;
    int m_sortRarityIndex = BY_EQUIPPED;
    bool m_playTweens = false;
};

} // namespace vx::game
