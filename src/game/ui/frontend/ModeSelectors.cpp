/*
 * Widgets that choose the player count and the dungeon, and that redraw themselves from the
 * profile. A choice is written to the profile, announced by name and then saved. The announcement
 * makes the enabled widgets refresh, the sender among them, so no widget needs to know the others.
 * The profile must be written before the announcement, because Refresh reads the choice from
 * there. The carousel joins in through its focus event, which can make a player count button
 * choose itself.
 */
#include "game/ui/frontend/ModeSelectors.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/messages/MessageService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {

using GameMode = PlayerProfileData::GameMode;

void SelectionWidget::OnEnable() {
    GetService<MessageService>().RegisterListener<Messages::UITransitionMessage>(
        this, [this](const Messages::UITransitionMessage& message) { OnAnnounced(message.componentName); });
    // Announcements made while the widget was disabled did not reach it, so it catches up here.
    Refresh();
}

void SelectionWidget::OnDisable() { GetService<MessageService>().UnregisterListeners(this); }

void SelectionWidget::OnAnnounced(std::string_view name) {
    // The start of play is not among these names, as it changes no choice. The dungeon tile
    // handles that one in its own override.
    if (name == PLAYER_COUNT_CHOSEN || name == MULTIPLAYER_SWITCHED || name == DUNGEON_CHOSEN) Refresh();
}

void GameModeButtonController::Describe(TypeBuilder<GameModeButtonController>& type) {
    type.Field("m_dungeonListAdapter", &GameModeButtonController::m_dungeonListAdapter)
        .Field("m_selectedImage", &GameModeButtonController::m_selectedImage)
        .Field("m_holder", &GameModeButtonController::m_holder)
        .Field("m_buttonPressAudioClip", &GameModeButtonController::m_buttonPressAudioClip)
        .Field("m_gameMode", &GameModeButtonController::m_gameMode)
        .Method("GameModeButtonPress", &GameModeButtonController::GameModeButtonPress);
}

void GameModeButtonController::GameModeButtonPress() {
    PlaySound(m_buttonPressAudioClip);
    Choose();
}

void GameModeButtonController::Awake() {
    m_dungeonListAdapter->AdapterItemFocusChanged.Add(this, &GameModeButtonController::OnFocusChanged);
}

// The button is hidden when the selected dungeon is still to come or does not take its player
// count. The helper counts from 0, hence the 1 taken off. A mode of value 1 stands for 2 players,
// so it shows for a dungeon of 1 to 2 players and hides for one of 3 to 4.
void GameModeButtonController::Refresh() {
    const auto dungeon = SelectedDungeon();
    m_holder->SetActive(dungeon &&
                        IsWithinPlayerRange(Players() - 1, dungeon->MinimumPlayers(), dungeon->MaximumPlayers()));
    m_selectedImage->SetEnabled(Profile().m_gameMode == m_gameMode);
}

void GameModeButtonController::OnFocusChanged(int index) {
    // Only the smallest player count that the dungeon takes is chosen. For a dungeon of 2 to 3
    // players, the button for 2 chooses itself and the one for 3 does nothing. An index without a
    // dungeon leaves the choice as it was.
    if (const auto dungeon = DungeonAt(index); dungeon && dungeon->MinimumPlayers() == Players()) Choose();
}

void GameModeButtonController::Choose() {
    Profile().m_gameMode = m_gameMode;
    Announce(PLAYER_COUNT_CHOSEN);
    SaveProfile();
}

void GameModeMPButtonController::Describe(TypeBuilder<GameModeMPButtonController>& type) {
    type.Field("m_image", &GameModeMPButtonController::m_image)
        .Field("m_selectedSprite", &GameModeMPButtonController::m_selectedSprite)
        .Field("m_unselectedSprite", &GameModeMPButtonController::m_unselectedSprite)
        .Field("m_gameMode", &GameModeMPButtonController::m_gameMode)
        .Method("OnButtonPress", &GameModeMPButtonController::OnButtonPress);
}

void GameModeMPButtonController::OnButtonPress() {
    Profile().m_gameMode = m_gameMode;
    Announce(MULTIPLAYER_SWITCHED);
    SaveProfile();
}

void GameModeMPButtonController::Refresh() {
    // Compares solo with not solo, rather than the exact modes. The multiplayer button therefore
    // stays lit for any mode other than Solo, even one that differs from its own m_gameMode.
    const bool selected = (m_gameMode == GameMode::Solo) == (Profile().m_gameMode == GameMode::Solo);
    m_image->SetSprite(selected ? m_selectedSprite : m_unselectedSprite);
}

void GameModeDefinitionButtonController::Describe(TypeBuilder<GameModeDefinitionButtonController>& type) {
    type.Field("m_zoneImage", &GameModeDefinitionButtonController::m_zoneImage)
        .Field("m_selectedSprite", &GameModeDefinitionButtonController::m_selectedSprite)
        .Field("m_unselectedSprite", &GameModeDefinitionButtonController::m_unselectedSprite)
        .Field("m_lockImage", &GameModeDefinitionButtonController::m_lockImage)
        .Field("m_dungeonID", &GameModeDefinitionButtonController::m_dungeonID)
        .Field("m_notificationId", &GameModeDefinitionButtonController::m_notificationId)
        .Method("OnButtonPress", &GameModeDefinitionButtonController::OnButtonPress);
}

void GameModeDefinitionButtonController::OnButtonPress() {
    // The tile's index must belong to a dungeon that is there, since the result is used without a
    // check. The same holds in UpdateNotification and Refresh.
    const GameModeDefinition& dungeon = *DungeonAt(m_dungeonID);
    // A locked dungeon only brings up its criteria: the profile stays as it is and nothing is
    // announced.
    if (!IsUnlocked(dungeon)) return ShowUnlockCriteriaDialog(dungeon);
    Profile().m_dungeonSelectedID = m_dungeonID;
    Announce(DUNGEON_CHOSEN);
    SaveProfile();
}

// The badge goes off again once the mode has been played: nothing else ever clears it, and a "new" mark that stays for
// good after the first run tells the player of something new that is not there.
void GameModeDefinitionButtonController::UpdateNotification() {
    const bool isNew = IsUnlocked(*DungeonAt(m_dungeonID)) && Profile().GetNumGameModePlayed(m_dungeonID) == 0;
    GetService<NotificationService>().SetState(m_notificationId, isNew);
}

void GameModeDefinitionButtonController::OnAnnounced(std::string_view name) {
    SelectionWidget::OnAnnounced(name);
    // Every enabled tile hears that play has started, but only the one for the selected dungeon
    // counts it.
    if (name != PLAY_STARTED || Profile().m_dungeonSelectedID != m_dungeonID) return;
    Profile().IncreaseNumGameModePlayed(m_dungeonID);
    // Follows the increase, because the badge depends on the count: a first play takes it from 0
    // to 1 and the badge goes off.
    UpdateNotification();
    SaveProfile();
}

void GameModeDefinitionButtonController::Refresh() {
    m_zoneImage->SetSprite(Profile().m_dungeonSelectedID == m_dungeonID ? m_selectedSprite : m_unselectedSprite);
    m_lockImage->SetActive(!IsUnlocked(*DungeonAt(m_dungeonID)));
}

void GameModeInfoPanelController::Describe(TypeBuilder<GameModeInfoPanelController>& type) {
    type.Field("m_zoneText", &GameModeInfoPanelController::m_zoneText)
        .Field("m_gameModeDescriptionText", &GameModeInfoPanelController::m_gameModeDescriptionText)
        .Field("m_playerCountsBackground", &GameModeInfoPanelController::m_playerCountsBackground);
}

void GameModeInfoPanelController::Refresh() {
    const auto dungeon = SelectedDungeon();
    m_playerCountsBackground->SetEnabled(dungeon);
    // Indices start at 0, so index 0 reads "ZONE 1". The long long literal widens the sum, so even
    // the largest int cannot overflow. The number also shows for a dungeon that is still to come.
    m_zoneText->SetText(fmt::format("ZONE {}", Profile().m_dungeonSelectedID + 1LL));
    m_gameModeDescriptionText->SetText(dungeon ? dungeon->Description() : "New Dungeons coming soon!");
}

} // namespace vx::game
