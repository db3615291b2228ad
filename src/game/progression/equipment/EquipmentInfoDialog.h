#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Image;
class ShineEffect;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

class EquipmentEntryUIController;
class InventoryService;

// One item in detail. It is the only place where items are put on and taken off, which it says with an EqupItemMessage.
class EquipmentInfoDialog : public DialogController {
public:
    static void Describe(TypeBuilder<EquipmentInfoDialog>& type);

    // The dialog flies in from its opener. The item is no longer new afterwards.
    void Initialise(std::string key, const GameObject& opener);
    void EquipPressed();
    void UpgradeButtonPressed();

private:
    void ShowStatistics(const GameObject& worn);
    void ShowEquipButton();

    ServiceRef<InventoryService> m_inventoryService;
    Ref<EquipmentEntryUIController> m_equipmentEntryUI;
    Ref<GameObject> m_backgroundHolder;
    Ref<Text> m_equipmentTitleText, m_rarityText, m_equipmentDescriptionText;
    Ref<Text> m_equipmentStatsTextValues, m_equipmentValueTextValues, m_equipButtonText;
    Ref<Image> m_equipButtonImage;
    Ref<ShineEffect> m_shine;
    Ref<Sprite> m_equipButtonSprite, m_unquipButtonSprite;
    Ref<AudioClip> m_buttonOKAudioClip, m_negativeButtonAudioClip;
    std::string m_key;
};

} // namespace vx::game
