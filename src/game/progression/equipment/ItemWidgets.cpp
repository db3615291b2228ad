/*
 * Shows the player's items in two places: fixed equipment slots and a recycling grid of everything
 * owned. The grid collects the owned keys, sorts them and hands one to each cell, and the cell
 * looks up its own icon, rarity and count. Slots and cells listen for the equip message and then
 * read the inventory again instead of taking the new state from the message. InventoryService
 * handles the same message, and has to have done so before them for the new state to show.
 */
#include "game/progression/equipment/ItemWidgets.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/badges/NotificationController.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"
#include "game/core/ui/ScreenService.h"
#include "game/progression/equipment/EquipmentInfoDialog.h"
#include "game/progression/inventory/EquipSlotData.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float ICON_FADE_SECONDS = 0.5f;
constexpr float LOCK_PUNCH = 0.1f;
constexpr float LOCK_PUNCH_SECONDS = 0.1f;
constexpr float SECONDS_BETWEEN_ENTRIES = 0.05f;
// Counts on LEGENDARY being the last rarity and on the values running from 0 without gaps.
constexpr int RARITY_COUNT = static_cast<int>(Rarity::LEGENDARY) + 1;

} // namespace

void EquipmentSlotController::Describe(TypeBuilder<EquipmentSlotController>& type) {
    type.Field("m_equipmentDialogPrefab", &EquipmentSlotController::m_equipmentDialogPrefab)
        .Field("m_equipSlotData", &EquipmentSlotController::m_equipSlotData)
        .Field("m_rarityIcon", &EquipmentSlotController::m_rarityIcon)
        .Field("m_equippedIcon", &EquipmentSlotController::m_equippedIcon)
        .Field("m_lockedIcon", &EquipmentSlotController::m_lockedIcon)
        .Field("m_noItemEquippedImage", &EquipmentSlotController::m_noItemEquippedImage)
        .Field("m_buttonPressAudioClip", &EquipmentSlotController::m_buttonPressAudioClip)
        .Field("m_negativeButtonPressAudioClip", &EquipmentSlotController::m_negativeButtonPressAudioClip)
        .Method("OnButtonPress", &EquipmentSlotController::OnButtonPress);
}

// Has three outcomes: a locked slot tells its level and punches the lock, a filled one opens the
// item's dialog, and an empty one only gives a message and the negative sound. The lock is tested
// first, so an item in a locked slot can't be opened.
void EquipmentSlotController::OnButtonPress() {
    GameObject& screen = GetComponentInParent<ScreenController>()->Object();
    if (!IsUnlocked()) {
        // Levels count from 0 but are shown from 1: an unlock level of 4 reads "Unlock at level
        // 5".
        ShowGameMessage(screen, fmt::format("Unlock at level {}", m_equipSlotData->EquipmentSlotUnlockLevel() + 1));
        // Finishes a punch still under way, so that quick presses don't start the next one from a
        // half-scaled lock.
        tween::Complete(*m_lockedIcon);
        tween::PunchScale(*m_lockedIcon, Vec3(LOCK_PUNCH), LOCK_PUNCH_SECONDS, 0, 0).SetEase(Ease::InOutSine);
    } else if (const InventoryViewData* item = Item()) {
        PlaySound(m_buttonPressAudioClip);
        GetService<DialogStackService>().Push(*m_equipmentDialogPrefab).Initialise(item->m_key, Object());
    } else {
        ShowGameMessage(screen, "No item equipped");
        PlaySound(m_negativeButtonPressAudioClip);
    }
}

// Messages sent while the slot was disabled did not reach it, so it reads its state afresh.
void EquipmentSlotController::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &EquipmentSlotController::OnItemEquipped);
    Refresh();
}

void EquipmentSlotController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void EquipmentSlotController::OnItemEquipped(const Messages::EqupItemMessage& message) {
    // The message goes to every slot, and each answers only to its own key.
    if (message.slotType != m_equipSlotData->EquipmentSlotKey()) return;
    Refresh();
    // A fade left from an earlier change would work on the same icon as the new one.
    tween::Stop(*m_equippedIcon);
    tween::Fade(*m_equippedIcon, 1, ICON_FADE_SECONDS).From(0.0f);
}

// The lock depends on the level alone and the icons on the item alone, so an item in a locked slot
// appears together with the lock. The empty picture needs a slot that is both unlocked and without
// an item.
void EquipmentSlotController::Refresh() {
    const InventoryViewData* item = Item();
    m_lockedIcon->SetActive(!IsUnlocked());
    m_noItemEquippedImage->SetActive(IsUnlocked() && !item);
    for (const auto& icon : {m_rarityIcon, m_equippedIcon}) icon->Object().SetActive(item);
    // The hidden icons keep their old sprites, which are replaced before they are next shown.
    if (!item) return;
    m_equippedIcon->SetSprite(item->m_sprite);
    // GetItemRarity throws for a key outside the catalogue, but Item() only yields items that are
    // in it.
    m_rarityIcon->SetSprite(m_inventoryService->GetRaritySprite(m_inventoryService->GetItemRarity(item->m_key)));
}

bool EquipmentSlotController::IsUnlocked() const {
    // The unlock level itself is enough: with 4, a player at level 3 is locked out and one at
    // level 4 is not. A slot with 0 is open from the start.
    return Profile().m_playerLevel >= m_equipSlotData->EquipmentSlotUnlockLevel();
}

// Null when nothing is worn in the slot. The slot data must hold one of the six slot keys, because
// GetSlotFromString turns any other text into Amulet and the widget would then show the amulet.
const InventoryViewData* EquipmentSlotController::Item() const {
    return m_inventoryService->GetLocalPlayerViewData(
        InventoryService::GetSlotFromString(m_equipSlotData->EquipmentSlotKey()));
}

void EquipmentEntryUIController::Describe(TypeBuilder<EquipmentEntryUIController>& type) {
    type.Field("m_notificationController", &EquipmentEntryUIController::m_notificationController)
        .Field("m_equipmentDialogPrefab", &EquipmentEntryUIController::m_equipmentDialogPrefab)
        .Field("m_equipmentIcon", &EquipmentEntryUIController::m_equipmentIcon)
        .Field("m_rarityIcon", &EquipmentEntryUIController::m_rarityIcon)
        .Field("m_equipHolder", &EquipmentEntryUIController::m_equipHolder)
        .Field("m_quantityHolder", &EquipmentEntryUIController::m_quantityHolder)
        .Field("m_quantityText", &EquipmentEntryUIController::m_quantityText)
        .Field("m_buttonPressAudioClip", &EquipmentEntryUIController::m_buttonPressAudioClip)
        .Method("OnEquipmentButtonPress", &EquipmentEntryUIController::OnEquipmentButtonPress);
}

// Cells are reused for other items, so everything that depends on the key is set again here. The
// key must be in the catalogue: the rarity look-up throws otherwise, and the view entry is used
// without a null test. InventoryGridAdapter filters its keys for this reason.
void EquipmentEntryUIController::Initialize(std::string key) {
    m_key = std::move(key);
    const int count = m_inventoryService->GetItemCount(m_key);
    m_rarityIcon->SetSprite(m_inventoryService->GetRaritySprite(m_inventoryService->GetItemRarity(m_key)));
    m_equipmentIcon->SetSprite(m_inventoryService->GetViewItem(m_key)->m_sprite);
    // A single item shows no number; the text is set all the same, but stays hidden.
    m_quantityHolder->SetActive(count > 1);
    m_quantityText->SetText(std::to_string(count));
    ShowMarkers();
}

void EquipmentEntryUIController::OnEquipmentButtonPress() {
    GetService<NotificationService>().SetState(NotificationId::NewInventoryItemUnlocked, false);
    GetService<DialogStackService>().Push(*m_equipmentDialogPrefab).Initialise(m_key, Object());
    // Comes after the dialog's Initialise, so a flag that changes there already shows on the cell.
    ShowMarkers();
    PlaySound(m_buttonPressAudioClip);
}

// Listens to every equip message, not just those for its own key, because putting on one item
// takes off another in the same slot. Unlike a slot, it doesn't refresh here: the grid calls
// Initialize when it fills the cell.
void EquipmentEntryUIController::OnEnable() {
    GetService<MessageService>().RegisterListener<Messages::EqupItemMessage>(this,
                                                                             &EquipmentEntryUIController::ShowMarkers);
}

void EquipmentEntryUIController::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void EquipmentEntryUIController::ShowMarkers() {
    m_equipHolder->SetActive(m_inventoryService->IsItemEquipped(m_key));
    m_notificationController->SetShown(m_inventoryService->IsItemDiscovered(m_key));
}

void InventoryGridAdapter::Describe(TypeBuilder<InventoryGridAdapter>& type) {
    type.Base<RecyclingList>()
        .Field("m_buttonPressAudioClip", &InventoryGridAdapter::m_buttonPressAudioClip)
        .Field("m_sortText", &InventoryGridAdapter::m_sortText)
        .Method("SortList", &InventoryGridAdapter::SortList);
}

// Steps the index from -1 through each rarity value and back to -1. The cells are filled again
// from the new order without the entry animation, as m_playTweens is off by then.
void InventoryGridAdapter::SortList() {
    PlaySound(m_buttonPressAudioClip);
    if (++m_sortRarityIndex == RARITY_COUNT) m_sortRarityIndex = BY_EQUIPPED;
    Sort();
    ScrollToStart();
    Refresh();
}

void InventoryGridAdapter::OnEnable() {
    RecyclingList::OnEnable();
    // The list is emptied before the keys are, so that no cell is asked for an index that m_keys
    // no longer has.
    SetItemCount(0);
    m_keys.clear();
    for (const InventoryData& owned : GetService<PlayerProfileService>().Load<InventoryProfileData>().m_items) {
        // Leaves out owned items that the catalogue does not know, on which Initialize would fail.
        if (m_inventoryService->GetItemFromKey(owned.m_key)) m_keys.push_back(owned.m_key);
    }
    m_sortRarityIndex = BY_EQUIPPED;
    Sort();
    StartRoutine(ShowItems());
}

void InventoryGridAdapter::FillCell(GameObject& cell, int index) {
    cell.GetComponent<EquipmentEntryUIController>()->Initialize(m_keys.at(index));
    // The delay grows with the index, so the cells come in one after another: index 4 gets 0.2
    // seconds.
    if (m_playTweens) RotateIn(cell, index * SECONDS_BETWEEN_ENTRIES);
}

// The grid has its size only after a frame.
Routine InventoryGridAdapter::ShowItems() {
    co_await NextFrame();
    ScrollToStart();
    // The flag is up only while SetItemCount runs. Cells filled later, by scrolling or sorting,
    // appear at once.
    m_playTweens = true;
    SetItemCount(Count(m_keys));
    m_playTweens = false;
}

// Gives each key a rank and sorts by it, lowest first. The sort is stable, so keys of equal rank
// keep the order they had, which carries over from one press to the next.
void InventoryGridAdapter::Sort() {
    m_sortText->SetText(m_sortRarityIndex == BY_EQUIPPED ? "BY EQUIPPED" : "BY RARITY");
    std::ranges::stable_sort(m_keys, {}, [this](const std::string& key) -> int {
        // A worn item ranks 0 and any other 1, which puts the worn ones in front.
        if (m_sortRarityIndex == BY_EQUIPPED) return !m_inventoryService->IsItemEquipped(key);
        // The chosen rarity ranks 0 and the others follow in rising order, wrapping round at the
        // end. If there were five rarities and the index were 2, rarities 2, 3, 4, 0, 1 would rank
        // 0 to 4. Adding the count keeps the remainder from going negative.
        return (static_cast<int>(m_inventoryService->GetItemRarity(key)) - m_sortRarityIndex + RARITY_COUNT) %
               RARITY_COUNT;
    });
}

} // namespace vx::game
