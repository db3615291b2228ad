#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vx::game {

class BuffShopArrayData;
class GameService;
class IBuff;
struct BuffShopData;

// Stops game time and opens the pause dialog. A networked match may end meanwhile, and then it closes the menus again.
class PauseButtonController : public Component {
public:
    static void Describe(TypeBuilder<PauseButtonController>& type);

    void OnPress();

private:
    void OnDisable() override { CloseMenus(); }
    void CloseMenus();

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_pauseScreen;
    bool m_hasPaused = false;
};

// One buff that the player has bought, as a row of the pause dialog.
class PauseScreenBuffController : public Component {
public:
    static void Describe(TypeBuilder<PauseScreenBuffController>& type);

    void Initialise(const BuffShopData& data, const IBuff& buffs);

private:
    Ref<Text> m_buffTitleText, m_itemValueText, m_descriptionText, m_levelText;
    Ref<Image> m_buffImage;
};

// The pause dialog: the run's buffs, three switches, and the ways on to the settings, the popups and quitting.
class PauseScreenController : public DialogController {
public:
    static void Describe(TypeBuilder<PauseScreenController>& type);

    void BackToGameButton();
    void OnSettingsScreenButtonPressed();
    void AttributesButton();
    void LootButton();
    void QuitButton();
    void TimerButton();
    void SFXButton();
    void BGMButton();
    // For development builds.
    void SkipFtueButton();
    void DestroyAllEnemies();

private:
    struct Switch {
        static void Describe(TypeBuilder<Switch>& type);
        void Show(std::string_view name, bool isOn) const;

        Ref<Text> label;
        Ref<GameObject> onImage;
    };

    void OnEnable() override;
    void ShowBuffs();
    void ShowSwitches();
    void PlaySwitchSound(bool isOn) const;

    ServiceRef<AudioService> m_audioService;
    ServiceRef<DialogStackService> m_dialogService;
    ServiceRef<GameService> m_gameService;

    Ref<GameObject> m_backgroundHolder, m_quitButton, m_skipFtueButton, m_destroyEnemiesButton;
    Ref<GameObject> m_skillButtonContainer, m_buffRowPrefab;
    Ref<Text> m_acquiredBuffsText;
    Ref<BuffShopArrayData> m_buffShopArrayData;
    Switch m_timerSwitch, m_sfxSwitch, m_musicSwitch;
    Ref<GameObject> m_attributesPopup, m_lootPopup, m_confirmQuitPopup, m_settingsScreen;
    Ref<AudioClip> m_confirmAudioClip, m_cancelAudioClip;
};

// Asks whether the player really means to give the run up. Quitting ends the match on this peer only.
class ConfirmQuitGamePopupDialog : public DialogController {
public:
    static void Describe(TypeBuilder<ConfirmQuitGamePopupDialog>& type);

    void ConfirmQuit();
    void CancelButton();

private:
    void OnEnable() override;

    Ref<GameObject> m_backgroundHolder;
};

} // namespace vx::game
