#pragma once

#include "game/core/ui/ScreenService.h"

namespace vx {
class AudioClip;
class CanvasGroup;
class ScrollView;
class Text;
class TextInput;
} // namespace vx

namespace vx::game {

class AudioService;
class ConnectionScreenController;
class GameModeDefinition;
class SettingsRow;

// The settings: a tab at home, and in a match a screen that leads back to the pause menu. It keeps nothing itself, but
// saves each change at once. Development builds get some cheats as well.
class SettingsScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<SettingsScreenController>& type);

    void LeftHandedButtonPressed();
    void UnlockFPSButtonPressed();
    void HapticButtonPressed();
    void SFXButtonPressed();
    void BGMButtonPressed();
    void ControlDebugInfoButtonPressed();
    void OnCameraSettingButtonPress();
    void OnGraphicPresetButtonPressed();
    void ResetProfileButtonPressed();
    void OnJoinGameButtonPress();
    void OnBackToPauseScreen();

    void UnlockAllItemsButtonPressed();
    void RefreshEnergyButton();
    void SetPlayerLevel(std::string text);
    void SetDungeonSeed(std::string text);
    void PlayMechanicsDungeonPressed();
    void PlayButtonPressedSFXEffect();

private:
    void OnEnable() override;
    void Refresh();
    void TurnRowsIn();
    void Toggle(bool& setting);
    void Switched(bool on);
    void ResetProfile();

    ServiceRef<AudioService> m_audioService;
    Ref<ConnectionScreenController> m_connectionScreenPrefab;
    Ref<GameObject> m_availableGamesScreen, m_pauseScreen;
    Ref<GameModeDefinition> m_testMechanicsGameModeDefinition;

    Ref<SettingsRow> m_leftHandedRow, m_unlockFPSRow, m_hapticRow, m_sfxRow, m_bgmRow, m_controlDebugRow;
    Ref<SettingsRow> m_cameraRow, m_graphicsRow, m_unlockItemsRow;
    Ref<Text> m_unlockItemsText;
    Ref<TextInput> m_playerLevelEntry, m_dungeonSeedNumberEntry;
    std::vector<Ref<GameObject>> m_developmentRows;
    std::vector<Ref<GameObject>> m_gameStartingRows; // development rows that are of no use in a match
    Ref<GameObject> m_closeButton;

    Ref<ScrollView> m_scrollRect;
    Ref<CanvasGroup> m_footer;
    Ref<Text> m_buildInfoText;
    Ref<AudioClip> m_buttonPressedAudioClip, m_confirmAudioClip, m_cancelAudioClip;
};

} // namespace vx::game
