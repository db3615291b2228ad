/*
 * Shows one inventory item and turns its button into a request to wear it or take it off.
 * Initialise has to run first, since it stores the key by which the other methods look the item up
 * again. It fills in the texts, statistics and button once, then starts the flight from the
 * opener. EquipPressed does not change the actor itself: it closes the dialog and broadcasts a
 * message, which the equipment screen answers by dressing its actor and refreshing the figures.
 */
#include "game/progression/equipment/EquipmentInfoDialog.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/addons/ActorAttachmentController.h"
#include "game/combat/modifiers/ModifierHolders.h"
#include "game/combat/weapons/WeaponControllerBase.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/equipment/ItemWidgets.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr std::string_view RED = "<color=#FF0000>";
constexpr std::string_view GREEN = "<color=#00FF00>";

std::string UpperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII. It works byte by byte, so it does not convert
    // letters that take several bytes.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// A Multiply modifier of -5 becomes a red "-5%", and one of another type with 12.5 a green
// "+12.5". Zero counts as a gain and shows as a green "+0". The colour tag stays open, so each
// bonus begins with its own.
std::string BonusText(const ModifierData& modifier) {
    // Shows the first level's value; a modifier with no levels makes at() throw.
    const float value = modifier.m_modifiersAtLevel.at(0);
    return fmt::format("{}{:+g}{}", value < 0 ? RED : GREEN, value,
                       modifier.m_modifierType == ModifierType::Multiply ? "%" : "");
}

} // namespace

void EquipmentInfoDialog::Describe(TypeBuilder<EquipmentInfoDialog>& type) {
    type.Base<DialogController>()
        .Field("m_equipmentEntryUI", &EquipmentInfoDialog::m_equipmentEntryUI)
        .Field("m_backgroundHolder", &EquipmentInfoDialog::m_backgroundHolder)
        .Field("m_equipmentTitleText", &EquipmentInfoDialog::m_equipmentTitleText)
        .Field("m_rarityText", &EquipmentInfoDialog::m_rarityText)
        .Field("m_equipmentDescriptionText", &EquipmentInfoDialog::m_equipmentDescriptionText)
        .Field("m_equipmentStatsTextValues", &EquipmentInfoDialog::m_equipmentStatsTextValues)
        .Field("m_equipmentValueTextValues", &EquipmentInfoDialog::m_equipmentValueTextValues)
        .Field("m_equipButtonText", &EquipmentInfoDialog::m_equipButtonText)
        .Field("m_equipButtonImage", &EquipmentInfoDialog::m_equipButtonImage)
        .Field("m_shine", &EquipmentInfoDialog::m_shine)
        .Field("m_equipButtonSprite", &EquipmentInfoDialog::m_equipButtonSprite)
        .Field("m_unquipButtonSprite", &EquipmentInfoDialog::m_unquipButtonSprite)
        .Field("m_buttonOKAudioClip", &EquipmentInfoDialog::m_buttonOKAudioClip)
        .Field("m_negativeButtonAudioClip", &EquipmentInfoDialog::m_negativeButtonAudioClip)
        .Method("EquipPressed", &EquipmentInfoDialog::EquipPressed)
        .Method("UpgradeButtonPressed", &EquipmentInfoDialog::UpgradeButtonPressed);
}

void EquipmentInfoDialog::Initialise(std::string key, const GameObject& opener) {
    m_key = std::move(key);
    const Rarity rarity = m_inventoryService->GetItemRarity(m_key);
    const InventoryViewData& item = *m_inventoryService->GetViewItem(m_key);
    // The flag marks an item as newly found, so opening the dialog clears it. This has to happen
    // before the badge below is worked out, or the badge would still count this item.
    if (m_inventoryService->IsItemDiscovered(m_key)) m_inventoryService->SetItemDiscovered(m_key, false);
    GetService<NotificationService>().SetState(NotificationId::EquipmentUnlocked,
                                               m_inventoryService->CheckItemsDiscovered());

    m_equipmentTitleText->SetText(UpperCase(item.m_name));
    m_rarityText->SetText(std::string(EnumName(rarity)));
    m_rarityText->SetColor(m_inventoryService->GetRarityColor(rarity));
    m_equipmentDescriptionText->SetText(item.m_description);
    m_equipmentEntryUI->Initialize(m_key);
    // Reads the figures from the prefab of the item's first attachment, so nothing is created for
    // it. The item's prefab must have an ActorAttachmentController with at least one entry: at(0)
    // throws on an empty list.
    ShowStatistics(*item.m_prefab->GetComponent<ActorAttachmentController>()->Data().at(0).m_prefab);
    ShowEquipButton();
    FlyIn(*m_backgroundHolder, opener);
}

void EquipmentInfoDialog::EquipPressed() {
    // The inventory item supplies the slot and rarity for the message, the view item the texts and
    // sprite.
    const InventoryItem& item = *m_inventoryService->GetItemFromKey(m_key);
    const InventoryViewData& view = *m_inventoryService->GetViewItem(m_key);
    const bool equip = !m_inventoryService->IsItemEquipped(m_key);
    // The weapon slot may be swapped but not emptied: putting on another weapon passes, taking off
    // the worn one is refused. The return comes before Pop, so the dialog stays open and no
    // message goes out.
    if (!equip && item.m_slot == EquipmentSlots::Weapon)
        return ShowGameMessage(*m_backgroundHolder, "Must have a weapon equipped!");
    GetService<DialogStackService>().Pop();
    PlaySound(equip ? m_buttonOKAudioClip : m_negativeButtonAudioClip);
    // The slot travels as text, which the equipment screen turns back with GetSlotFromString. It
    // needs the slot to take an item off and the key to put one on.
    GetService<MessageService>().BroadcastMessage(
        Messages::EqupItemMessage{.sprite = view.m_sprite,
                                  .title = UpperCase(view.m_name),
                                  .description = view.m_description,
                                  .equip = equip,
                                  .inventoryKey = m_key,
                                  .slotType = std::string(InventoryService::GetSlotString(item.m_slot)),
                                  .rarity = item.m_rarity});
    // Taking an item off is not reported.
    if (equip) AnalyticsService::WeaponEquipEvent(m_key);
}

void EquipmentInfoDialog::UpgradeButtonPressed() {
    PlaySound(m_negativeButtonAudioClip);
    ShowGameMessage(*m_backgroundHolder, "Upgrades coming soon!");
}

// Builds two columns in step, a name and a value per line, so each push to one list needs a push
// to the other. A weapon with rate 2, damage 15 and one Multiply bonus of 10 gives the values "2",
// "15" and a green "+10%". An item with neither component leaves both columns empty.
void EquipmentInfoDialog::ShowStatistics(const GameObject& worn) {
    std::vector<std::string> names, values;
    if (const auto weapon = worn.GetComponent<WeaponControllerBase>()) {
        names = {"Rate of Fire:", "Damage:"};
        values = {fmt::format("{:g}", weapon->RateOfFire()), fmt::format("{:g}", weapon->Damage())};
    }
    // Comes after the weapon's lines, which have no colour tag of their own and so must stand
    // ahead of the first bonus.
    if (const auto modifiers = worn.GetComponent<FloatModifierController>()) {
        for (const ModifierData& modifier : modifiers->Data().RawData()) {
            names.push_back(modifier.m_name);
            values.push_back(BonusText(modifier));
        }
    }
    m_equipmentStatsTextValues->SetText(fmt::to_string(fmt::join(names, "\n")));
    m_equipmentValueTextValues->SetText(fmt::to_string(fmt::join(values, "\n")));
}

// The label and sprite name the action a press will take, not the present state. Calling it once
// is enough, because a successful press closes the dialog.
void EquipmentInfoDialog::ShowEquipButton() {
    const bool worn = m_inventoryService->IsItemEquipped(m_key);
    m_equipButtonText->SetText(worn ? "Unequip" : "Equip");
    m_equipButtonImage->SetSprite(worn ? m_unquipButtonSprite : m_equipButtonSprite);
    m_shine->SetEnabled(!worn);
}

} // namespace vx::game
