/*
 * Joins two sources: the catalogue, with its display entries, and the player's record of owned
 * items, which lives in the profile. Look-ups go by key through both, and changes are made
 * directly in the record and then saved. Equip messages end in Equip, which keeps at most one item
 * worn per slot. The catalogue is checked on enabling, and later code relies on that check when it
 * uses a display entry without a null test.
 */
#include "game/progression/inventory/InventoryService.h"

#include "engine/base/Collections.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"

namespace vx::game {
namespace {

// In the order of EquipmentSlots.
constexpr std::array SLOT_KEYS{InventoryService::AMULET_SLOT_KEY, InventoryService::ARMOR_SLOT_KEY,
                               InventoryService::BOOTS_SLOT_KEY,  InventoryService::HAT_SLOT_KEY,
                               InventoryService::SHIELD_SLOT_KEY, InventoryService::WEAPON_SLOT_KEY};

// Searches from the front and gives the first match or null. The pointer leads into the vector
// itself, so it must not be kept once a row is added or erased.
template <class Rows> auto FindKey(Rows& rows, std::string_view key) {
    const auto row = std::ranges::find(rows, key, &Rows::value_type::m_key);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

void InventoryItem::Describe(TypeBuilder<InventoryItem>& type) {
    type.Field("m_key", &InventoryItem::m_key)
        .Field("m_slot", &InventoryItem::m_slot)
        .Field("m_rarity", &InventoryItem::m_rarity);
}

void InventoryViewData::Describe(TypeBuilder<InventoryViewData>& type) {
    type.Field("m_key", &InventoryViewData::m_key)
        .Field("m_sprite", &InventoryViewData::m_sprite)
        .Field("m_prefab", &InventoryViewData::m_prefab)
        .Field("m_description", &InventoryViewData::m_description)
        .Field("m_name", &InventoryViewData::m_name)
        .Field("m_gameObjectName", &InventoryViewData::m_gameObjectName)
        .Field("m_enabled", &InventoryViewData::m_enabled);
}

void LootDropParameters::Describe(TypeBuilder<LootDropParameters>& type) {
    type.Field("m_color", &LootDropParameters::m_color)
        .Field("m_lightColor", &LootDropParameters::m_lightColor)
        .Field("m_tintColor", &LootDropParameters::m_tintColor)
        .Field("m_emissiveColorA", &LootDropParameters::m_emissiveColorA)
        .Field("m_emissiveColorB", &LootDropParameters::m_emissiveColorB);
}

void InventoryService::Describe(TypeBuilder<InventoryService>& type) {
    type.Field("m_raritySprites", &InventoryService::m_raritySprites)
        .Field("m_rarityColor", &InventoryService::m_rarityColor)
        .Field("m_inventoryItems", &InventoryService::m_inventoryItems)
        .Field("m_inventoryViewData", &InventoryService::m_inventoryViewData)
        .Field("m_lootDropParameters", &InventoryService::m_lootDropParameters);
}

// The check comes first, so a faulty catalogue stops the service before it takes any message.
void InventoryService::OnEnable() {
    CheckCatalogue();
    GetService<MessageService>().RegisterListener<Messages::EqupItemMessage>(
        this, [this](const Messages::EqupItemMessage& message) { Equip(message.inventoryKey, message.equip); });
}

void InventoryService::CheckCatalogue() const {
    for (const InventoryItem& item : m_inventoryItems) {
        // The look-up gives the first row with the key, so a second row with the same key finds an
        // address other than its own.
        if (GetItemFromKey(item.m_key) != &item) Fail("the catalogue lists {} twice", item.m_key);
        // Exactly one entry is required, so GetViewItem is never null for a catalogue item.
        // Display entries without an item are not looked for.
        const auto views = std::ranges::count(m_inventoryViewData, item.m_key, &InventoryViewData::m_key);
        if (views != 1) Fail("{} has {} display entries instead of one", item.m_key, views);
    }
}

std::string_view InventoryService::GetSlotString(EquipmentSlots slot) {
    const int index = static_cast<int>(slot);
    return HasIndex(SLOT_KEYS, index) ? SLOT_KEYS[index] : "Invalid Slot";
}

// The position in SLOT_KEYS is the slot's value: "boots" is at 2. Unknown text, including
// SPECIAL_SLOT_KEY, gives Amulet, so a caller can't tell it from a real amulet.
EquipmentSlots InventoryService::GetSlotFromString(std::string_view text) {
    const auto key = std::ranges::find(SLOT_KEYS, text);
    return key == SLOT_KEYS.end() ? EquipmentSlots::Amulet : static_cast<EquipmentSlots>(key - SLOT_KEYS.begin());
}

const InventoryItem* InventoryService::GetItemFromKey(std::string_view key) const {
    return FindKey(m_inventoryItems, key);
}

const InventoryViewData* InventoryService::GetViewItem(std::string_view key) const {
    return FindKey(m_inventoryViewData, key);
}

Ref<GameObject> InventoryService::GetInventoryPrefab(std::string_view key) const {
    // KnownItem throws for an unknown key; without it, the null from GetViewItem would be
    // dereferenced.
    return GetViewItem(KnownItem(key).m_key)->m_prefab;
}

// Gives copies, so the caller can thin out the list, as GetRandomItemForSlot does, without
// touching the catalogue.
std::vector<InventoryItem> InventoryService::GetInventoryItemsOfType(EquipmentSlots slot) const {
    std::vector<InventoryItem> items = m_inventoryItems;
    std::erase_if(items, [slot](const InventoryItem& item) { return item.m_slot != slot; });
    return items;
}

std::string InventoryService::GetRandomItemForSlot(EquipmentSlots slot, std::span<const std::string> omitList) const {
    std::vector<InventoryItem> candidates = GetInventoryItemsOfType(slot);
    std::erase_if(candidates, [omitList](const InventoryItem& item) { return Contains(omitList, item.m_key); });
    // With no candidate left, the result is this text and not a key; callers must test for it,
    // since KnownItem would throw on it.
    return candidates.empty() ? "No item found" : Random::Pick(candidates).m_key;
}

// Goes through the catalogue, not the record, so an owned item that the catalogue lacks doesn't
// count as new.
bool InventoryService::CheckItemsDiscovered() const {
    return std::ranges::any_of(m_inventoryItems,
                               [this](const InventoryItem& item) { return IsItemDiscovered(item.m_key); });
}

// Compares with the slot stored in the record, not the one in the catalogue. A worn item missing
// from the catalogue doesn't end the search, so a later one in the same slot can still be found.
const InventoryItem* InventoryService::GetEquippedItemFromSlotType(std::string_view slotType) const {
    for (const InventoryData& owned : Record().m_items) {
        if (!owned.m_equipped || GetSlotString(owned.m_slot) != slotType) continue;
        if (const InventoryItem* item = GetItemFromKey(owned.m_key)) return item;
    }
    return nullptr;
}

const InventoryViewData* InventoryService::GetLocalPlayerViewData(EquipmentSlots slot) const {
    const InventoryItem* item = GetEquippedItemFromSlotType(GetSlotString(slot));
    return item ? GetViewItem(item->m_key) : nullptr;
}

void InventoryService::SetItemDiscovered(std::string_view key, bool discovered) {
    if (InventoryData* owned = Owned(key)) owned->m_discovered = discovered;
    // Saves even when the item is not owned and nothing has changed.
    m_playerProfileService->Save(Record());
}

// A key not yet owned must be in the catalogue, and KnownItem throws before a row is added. A key
// already owned is not checked again.
void InventoryService::AddInventoryItemToProfile(std::string_view key, int count, bool saveToDisk) {
    // The new row starts at 0 because the count is added below: 3 of a new item give 3, and 3 more
    // of one held twice give 5.
    if (!Owned(key)) Record().m_items.push_back({std::string(key), KnownItem(key).m_slot, 0});
    // Looked up only after the row may have been added, since push_back can move the rows in
    // memory.
    InventoryData& owned = *Owned(key);
    // A sum too large for the count stays at the limit instead of overflowing.
    owned.m_count = SaturatingAdd(owned.m_count, count);
    owned.m_discovered = true;
    // Without the flag, the change stays in the loaded record until a later save.
    if (saveToDisk) m_playerProfileService->Save(Record());
}

// Throws for an unknown key before anything is changed. With `equip` false, the slot is emptied
// even if another item was in it, and an item not yet owned is still added.
void InventoryService::Equip(std::string_view key, bool equip, int count) {
    const InventoryItem& item = KnownItem(key);
    // Clears the whole slot first, so that no two items can be worn in it.
    for (InventoryData& owned : Record().m_items) {
        if (owned.m_slot == item.m_slot) owned.m_equipped = false;
    }
    // The count matters only here; an item already owned keeps the number it has.
    if (!Owned(key)) Record().m_items.push_back({item.m_key, item.m_slot, count});
    InventoryData& owned = *Owned(key);
    // Brings a row stored under another slot into line with the catalogue. The loop above may have
    // missed such a row, but its worn flag is set here either way.
    owned.m_slot = item.m_slot;
    owned.m_equipped = equip;
    m_playerProfileService->Save(Record());
}

// Adds one of each enabled item that isn't worn, including those already owned, so each further
// run raises their counts by one.
void InventoryService::UnlockAllItems() {
    for (const InventoryItem& item : m_inventoryItems) {
        LogInfo("Found Item: {}", item.m_key);
        if (!IsItemEquipped(item.m_key) && GetViewItem(item.m_key)->m_enabled)
            AddInventoryItemToProfile(item.m_key, 1, false);
    }
    // The items were added without saving, so that the profile is written once and not for each
    // item.
    m_playerProfileService->Save(Record());
}

// The strict form of GetItemFromKey, for callers that can't go on without the item.
const InventoryItem& InventoryService::KnownItem(std::string_view key) const {
    const InventoryItem* item = GetItemFromKey(key);
    if (!item) Fail("the catalogue has no item {}", key);
    return *item;
}

// Gives a reference to the profile's record, not a copy. The methods that write need successive
// calls to reach the same record: Equip adds a row through one call and finds it through the next.
InventoryProfileData& InventoryService::Record() const { return m_playerProfileService->Load<InventoryProfileData>(); }

// The method is const, yet the row it gives can be changed; SetItemDiscovered and Equip write
// through it.
InventoryData* InventoryService::Owned(std::string_view key) const { return FindKey(Record().m_items, key); }

} // namespace vx::game
