/*
 * Drives the carousel of dungeon cards and keeps the profile's selected dungeon equal to the card
 * in the middle. Enabling it rebuilds the cards' data and jumps to the saved choice. Every
 * LateUpdate scales the cards by their distance from the centre and, when another card has reached
 * the middle, saves it and announces it. A choice made elsewhere arrives as a DUNGEON_CHOSEN
 * message, and the list glides to it.
 */
#include "game/ui/frontend/DungeonListAdapter.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/ui/frontend/HomeScreenController.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

constexpr float SIDE_CARD_SCALE = 0.78f;
constexpr float LARGEST_CARD_SCALE = 1.2f;
constexpr Color LOCKED_TINT{0.62f, 0.62f, 0.72f};

std::string TitleOf(int index) {
    const auto dungeon = DungeonAt(index);
    // Titles count from 1. Index 4 reads "5. " and the dungeon's name, or "5. COMING SOON" if
    // there is no such dungeon.
    return fmt::format("{}. {}", index + 1, dungeon ? dungeon->Name() : "COMING SOON");
}

} // namespace

// Gives null for an index outside the list, which the callers here take as a dungeon still to
// come.
Ref<GameModeDefinition> DungeonAt(int index) {
    const auto& dungeons = GetService<GameService>().GameModeDefinitionData();
    return HasIndex(dungeons, index) ? dungeons[index] : nullptr;
}

Ref<GameModeDefinition> SelectedDungeon() { return DungeonAt(Profile().m_dungeonSelectedID); }

// Levels count from 0 in the profile but from 1 on screen: an UnlockLevel of 4 is shown as level 5
// and is met by a stored level of 4.
bool IsUnlocked(const GameModeDefinition& dungeon) { return Profile().m_playerLevel >= dungeon.UnlockLevel(); }

void ShowUnlockCriteriaDialog(const GameModeDefinition& dungeon) {
    ShowPopup(dungeon.Name(), fmt::format("Reach player level {} to unlock this mode.", dungeon.UnlockLevel() + 1));
}

void DungeonListItemViewHolder::Describe(TypeBuilder<DungeonListItemViewHolder>& type) {
    type.Field("m_doorUnlockedImage", &DungeonListItemViewHolder::m_doorUnlockedImage)
        .Field("m_lockImage", &DungeonListItemViewHolder::m_lockImage)
        .Field("m_lockText", &DungeonListItemViewHolder::m_lockText)
        .Field("m_dungeonName", &DungeonListItemViewHolder::m_dungeonName)
        .Field("m_outOfFocus", &DungeonListItemViewHolder::m_outOfFocus);
}

void DungeonListItemViewHolder::Initialise(std::string title, const GameModeDefinition* dungeon) {
    // A card without a dungeon is locked too, but shows neither a door nor a level to reach.
    const bool locked = !dungeon || !IsUnlocked(*dungeon);
    m_dungeonName->SetText(std::move(title));
    m_lockImage->SetActive(locked);
    m_lockText->SetText(dungeon ? fmt::format("LEVEL {}", dungeon->UnlockLevel() + 1) : "");
    m_doorUnlockedImage->Object().SetActive(dungeon);
    m_doorUnlockedImage->SetSprite(dungeon ? dungeon->Icon() : nullptr);
    m_doorUnlockedImage->SetColor(locked ? LOCKED_TINT : Color());
}

void DungeonListItemViewHolder::SetFocus(float focus) {
    m_outOfFocus->SetAlpha(1 - focus);
    m_lockText->SetAlpha(focus);
    // The title is clear at 0 and at 1 and strongest at 0.5, so it shows only while a card is on
    // its way to or from the middle. The clamp catches a sine that rounding takes just below zero.
    m_dungeonName->SetAlpha(Clamp01(std::sin(focus * PI)));
}

void DungeonListAdapter::Describe(TypeBuilder<DungeonListAdapter>& type) {
    type.Base<RecyclingList>()
        .Field("m_homeScreenController", &DungeonListAdapter::m_homeScreenController)
        .Field("m_scrollAudioBucket", &DungeonListAdapter::m_scrollAudioBucket);
}

// Cards past the last dungeon still get an entry, which is how the "COMING SOON" cards come about.
void DungeonListAdapter::RetrieveDataAndUpdate(int count) {
    std::vector<DungeonUIModel> items;
    for (int index = 0; index < count; ++index) items.push_back({TitleOf(index), index});
    SetItems(std::move(items));
}

void DungeonListAdapter::SetItems(std::vector<DungeonUIModel> items) {
    m_data = std::move(items);
    // Every change to m_data must be followed by a new count, because FillCell looks its item up
    // by the list's index and throws if there is none.
    SetItemCount(Count(m_data));
}

void DungeonListAdapter::AddItemsAt(int index, std::vector<DungeonUIModel> items) {
    // The index may equal the size, which appends; OnDataRetrieved relies on that.
    m_data.insert(m_data.begin() + index, items.begin(), items.end());
    SetItemCount(Count(m_data));
}

void DungeonListAdapter::RemoveItemsFrom(int index, int count) {
    // The whole range has to lie within the data, since nothing is trimmed here.
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    SetItemCount(Count(m_data));
}

void DungeonListAdapter::OnDataRetrieved(std::vector<DungeonUIModel> items) {
    AddItemsAt(Count(m_data), std::move(items));
}

void DungeonListAdapter::OnEnable() {
    GetService<MessageService>().RegisterListener(this, &DungeonListAdapter::OnTransitionMessage);
    // The player may have risen a level, or reset the profile, since the cards were last seen. They are made at
    // once, so that the carousel is never seen empty.
    RetrieveDataAndUpdate(CARD_COUNT);
    // Comes after the items are set, so that there is a card to jump to.
    JumpToItem(Profile().m_dungeonSelectedID);
}

void DungeonListAdapter::Start() { JumpToItem(0); }

void DungeonListAdapter::OnDisable() {
    RecyclingList::OnDisable();
    GetService<MessageService>().UnregisterListeners(this);
}

void DungeonListAdapter::LateUpdate() {
    RecyclingList::LateUpdate();
    SizeCards();
    // Compared with the last focused card, so that the sound and the saving happen once for each
    // change and not on every frame.
    if (MiddleItem() != m_focusedIndex) ChangeFocusedItem(MiddleItem());
}

void DungeonListAdapter::FillCell(GameObject& cell, int index) {
    const DungeonUIModel& item = m_data.at(index);
    cell.GetComponent<DungeonListItemViewHolder>()->Initialise(item.title, DungeonAt(item.m_dungeonModelID));
}

void DungeonListAdapter::OnTransitionMessage(const Messages::UITransitionMessage& message) {
    const int selected = Profile().m_dungeonSelectedID;
    // Nothing moves when the choice is already in focus, as it is after the list's own
    // ChangeFocusedItem.
    if (message.componentName == DUNGEON_CHOSEN && selected != m_focusedIndex) GlideToItem(selected);
}

void DungeonListAdapter::ChangeFocusedItem(int index) {
    // The focus and the profile are both set before the announcement. This list listens for the
    // same cue, and would otherwise find them different and start a glide.
    m_focusedIndex = index;
    Profile().m_dungeonSelectedID = index;
    PlaySound(m_scrollAudioBucket);
    m_homeScreenController->SetDungeonName(HasIndex(m_data, index) ? m_data[index].title : "");
    AdapterItemFocusChanged(index);
    Announce(DUNGEON_CHOSEN);
    SaveProfile();
}

// The middle card fills the carousel's height, and the others stand back.
void DungeonListAdapter::SizeCards() {
    const Rect window = UiRect::AreaOf(Object());
    for (const auto& card : GetComponentsInChildren<DungeonListItemViewHolder>()) {
        GameObject& cell = card->Object();
        const Vec2 size = UiRect::AreaOf(cell).Size();
        // The cell's place is relative to the content, which itself moves with scrolling, so the
        // two are added.
        const float x = ContentRect()->Object().LocalPosition().x + cell.LocalPosition().x;
        // Focus is 1 at the centre and 0 a full card's width away; half a width away gives 0.5.
        const float focus = InverseLerp(size.x, 0, std::abs(x - window.Center().x));
        // A window 600 high and a card of 400 would give 1.5, which is held to 1.2. At a focus of
        // 0.5 that card is then scaled to 0.99, halfway between 0.78 and 1.2.
        const float fit = std::min(window.Size().y / size.y, LARGEST_CARD_SCALE);
        cell.SetLocalScale(Vec3(Lerp(SIDE_CARD_SCALE, fit, focus)));
        card->SetFocus(focus);
    }
}

} // namespace vx::game
