#pragma once

// The home screen's widgets that show or change what will be played. The choice itself lives in the profile.

#include "engine/scene/Component.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/profile/PlayerProfileData.h"

namespace vx {
class AudioClip;
class Image;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

class DungeonListAdapter;

// The base of these widgets: it refreshes when it is enabled and whenever a choice is announced.
class SelectionWidget : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnAnnounced(std::string_view name);
    virtual void Refresh() = 0;
};

// Solo, Pairs or Trio. It is offered when the dungeon in focus is for that many players.
class GameModeButtonController : public SelectionWidget {
public:
    static void Describe(TypeBuilder<GameModeButtonController>& type);

    void GameModeButtonPress();
    // Whether the dungeon is for as many players as the player count with this index stands for.
    static bool IsWithinPlayerRange(int index, int minimum, int maximum) {
        return minimum <= index + 1 && index + 1 <= maximum;
    }

private:
    void Awake() override;
    void Refresh() override;
    void OnFocusChanged(int index);
    void Choose();
    int Players() const { return static_cast<int>(m_gameMode) + 1; }

    Ref<DungeonListAdapter> m_dungeonListAdapter;
    Ref<Image> m_selectedImage;
    Ref<GameObject> m_holder;
    Ref<AudioClip> m_buttonPressAudioClip;
    PlayerProfileData::GameMode m_gameMode = PlayerProfileData::GameMode::Solo;
};

// One of a pair of buttons for single player and multiplayer.
class GameModeMPButtonController : public SelectionWidget {
public:
    static void Describe(TypeBuilder<GameModeMPButtonController>& type);

    void OnButtonPress();

private:
    void Refresh() override;

    Ref<Image> m_image;
    Ref<Sprite> m_selectedSprite, m_unselectedSprite;
    PlayerProfileData::GameMode m_gameMode = PlayerProfileData::GameMode::Solo;
};

// The tile of one dungeon. It wears a badge from its unlocking until it has been played.
class GameModeDefinitionButtonController : public SelectionWidget {
public:
    static void Describe(TypeBuilder<GameModeDefinitionButtonController>& type);

    void OnButtonPress();
    void UpdateNotification();

private:
    void OnAnnounced(std::string_view name) override;
    void Refresh() override;

    Ref<Image> m_zoneImage;
    Ref<Sprite> m_selectedSprite, m_unselectedSprite;
    Ref<GameObject> m_lockImage;
    int m_dungeonID = 0;
    NotificationId m_notificationId = NotificationId::None;
};

// The selected dungeon's number and description.
class GameModeInfoPanelController : public SelectionWidget {
public:
    static void Describe(TypeBuilder<GameModeInfoPanelController>& type);

private:
    void Refresh() override;

    Ref<Text> m_zoneText, m_gameModeDescriptionText;
    Ref<Image> m_playerCountsBackground;
};

} // namespace vx::game
