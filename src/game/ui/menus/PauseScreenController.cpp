/*
 * Carries a pause from the button press to resuming, changing settings or quitting.
 * PauseButtonController stops game time and pushes the dialog, which fills its buffs and switches
 * on enable and pushes its popups above itself. Resume restarts time and closes the whole group,
 * while going to the settings closes the dialogs but leaves time stopped. If the match ends or the
 * pause button is disabled during a pause, CloseMenus cleans up whichever of these is open.
 */
#include "game/ui/menus/PauseScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorController.h"
#include "game/combat/buffs/IBuff.h"
#include "game/core/audio/AudioService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/progression/merchant/BuffShopData.h"
#include "game/ui/menus/PausePopups.h"

namespace vx::game {
namespace {

// Together with whatever has been opened from it.
void ClosePauseDialog() {
    auto& dialogs = GetService<DialogStackService>();
    // Popping runs from the top until no pause dialog is left, so with the quit popup above the
    // pause dialog two dialogs go, and those beneath stay. If the pause dialog is not on the
    // stack, nothing is popped, and so Resume also works from the settings screen.
    const auto isPause = [](const Ref<DialogController>& dialog) { return dialog.As<PauseScreenController>(); };
    while (std::ranges::any_of(dialogs.Dialogs(), isPause)) dialogs.Pop();
}

void Resume() {
    GetService<GameService>().UnpauseGame();
    ClosePauseDialog();
}

} // namespace

void PauseButtonController::Describe(TypeBuilder<PauseButtonController>& type) {
    type.Field("m_pauseScreen", &PauseButtonController::m_pauseScreen)
        .Method("OnPress", &PauseButtonController::OnPress);
}

void PauseButtonController::OnPress() {
    // A time scale of zero means the game is already paused, by this button or by something else,
    // so a further press must not push a second dialog.
    if (!m_gameService->Match() || Time::Scale() == 0) return;
    // Records that the pause came from this button, so that CloseMenus does not lift one that
    // something else began.
    m_hasPaused = true;
    // Every pause subscribes again to the same match, and AddUnique keeps that to a single call of
    // CloseMenus.
    m_gameService->Match()->MatchEnded.AddUnique(this, &PauseButtonController::CloseMenus);
    m_gameService->PauseGame();
    GetService<DialogStackService>().Push(*m_pauseScreen);
}

void PauseButtonController::CloseMenus() {
    // The exchange comes first, so the flag is cleared even when the time test then returns.
    // Running time means that the player has already resumed and there is nothing to close. When
    // the match's end and OnDisable both call this, the second finds the flag down and does
    // nothing.
    if (!std::exchange(m_hasPaused, false) || Time::Scale() > 0) return;
    // The settings replace the pause dialog as a screen, which Resume would not remove, so the
    // screen is cleared separately.
    GetService<ScreenService>().ChangeScreen(nullptr);
    Resume();
}

void PauseScreenBuffController::Describe(TypeBuilder<PauseScreenBuffController>& type) {
    type.Field("m_buffTitleText", &PauseScreenBuffController::m_buffTitleText)
        .Field("m_itemValueText", &PauseScreenBuffController::m_itemValueText)
        .Field("m_descriptionText", &PauseScreenBuffController::m_descriptionText)
        .Field("m_levelText", &PauseScreenBuffController::m_levelText)
        .Field("m_buffImage", &PauseScreenBuffController::m_buffImage);
}

void PauseScreenBuffController::Initialise(const BuffShopData& data, const IBuff& buffs) {
    m_buffTitleText->SetText(data.m_name);
    m_descriptionText->SetText(data.m_description);
    m_buffImage->SetSprite(data.m_icon);
    // Only the first value is shown, and a buff without values leaves the text blank instead of
    // keeping what a pooled row showed before.
    const auto values = buffs.GetValues(data.m_key);
    // A bare number says nothing of what it counts, so each buff gives it the unit that its description speaks of.
    m_itemValueText->SetText(values.empty() ? "" : data.ValueText(StatisticText(values.front().m_value)));
    // The count is one ahead of the level shown: a count of 2 reads "LV 1" and 4 reads "LV 3".
    // ShowBuffs lists only counts above 1, so no row gets below level 1.
    m_levelText->SetText(fmt::format("LV {}", buffs.GetBuffCount(data.m_key) - 1));
}

void PauseScreenController::Switch::Describe(TypeBuilder<Switch>& type) {
    type.Field("label", &Switch::label).Field("onImage", &Switch::onImage);
}

void PauseScreenController::Switch::Show(std::string_view name, bool isOn) const {
    label->SetText(fmt::format("{}: {}", name, isOn ? "On" : "Off"));
    onImage->SetActive(isOn);
}

void PauseScreenController::Describe(TypeBuilder<PauseScreenController>& type) {
    using Self = PauseScreenController;
    type.Base<DialogController>()
        .Field("m_backgroundHolder", &Self::m_backgroundHolder)
        .Field("m_quitButton", &Self::m_quitButton)
        .Field("m_skipFtueButton", &Self::m_skipFtueButton)
        .Field("m_destroyEnemiesButton", &Self::m_destroyEnemiesButton)
        .Field("m_skillButtonContainer", &Self::m_skillButtonContainer)
        .Field("m_buffRowPrefab", &Self::m_buffRowPrefab)
        .Field("m_acquiredBuffsText", &Self::m_acquiredBuffsText)
        .Field("m_buffShopArrayData", &Self::m_buffShopArrayData)
        .Field("m_timerSwitch", &Self::m_timerSwitch)
        .Field("m_sfxSwitch", &Self::m_sfxSwitch)
        .Field("m_musicSwitch", &Self::m_musicSwitch)
        .Field("m_attributesPopup", &Self::m_attributesPopup)
        .Field("m_lootPopup", &Self::m_lootPopup)
        .Field("m_confirmQuitPopup", &Self::m_confirmQuitPopup)
        .Field("m_settingsScreen", &Self::m_settingsScreen)
        .Field("m_confirmAudioClip", &Self::m_confirmAudioClip)
        .Field("m_cancelAudioClip", &Self::m_cancelAudioClip)
        .Method("BackToGameButton", &Self::BackToGameButton)
        .Method("OnSettingsScreenButtonPressed", &Self::OnSettingsScreenButtonPressed)
        .Method("AttributesButton", &Self::AttributesButton)
        .Method("LootButton", &Self::LootButton)
        .Method("QuitButton", &Self::QuitButton)
        .Method("TimerButton", &Self::TimerButton)
        .Method("SFXButton", &Self::SFXButton)
        .Method("BGMButton", &Self::BGMButton)
        .Method("SkipFtueButton", &Self::SkipFtueButton)
        .Method("DestroyAllEnemies", &Self::DestroyAllEnemies);
}

void PauseScreenController::OnEnable() {
    const bool pastTutorial = m_gameService->PlayerProfile().m_ftueCompleted;
    const bool development = Device::Current().isDevelopmentBuild;
    m_quitButton->SetActive(pastTutorial);
    // In the tutorial the quit button is hidden, and only a development build offers the skip
    // button instead. After the tutorial the two swap over.
    m_skipFtueButton->SetActive(development && !pastTutorial);
    m_destroyEnemiesButton->SetActive(development);
    ShowBuffs();
    ShowSwitches();
    OpenWhilePaused(*m_backgroundHolder);
}

void PauseScreenController::ShowBuffs() {
    // Clearing comes before the test for an actor, so that rows from an earlier opening do not
    // remain when there is no actor to read.
    ClearRows(*m_skillButtonContainer);
    const Ref<ActorController> actor = m_gameService->LocalPlayerActor();
    if (!actor) return m_acquiredBuffsText->SetText("");

    const Ref<IBuff> buffs = actor->Buff();
    for (const BuffShopData& buff : m_buffShopArrayData->Buffs()) {
        // A count of 1 is not yet a purchase, in line with the level that the row computes. An
        // actor without a buff object lists nothing and so gets the hint below.
        if (!buffs || !buffs->IsBuffAvailable(buff.m_key) || buffs->GetBuffCount(buff.m_key) <= 1) continue;
        AddRow(*m_skillButtonContainer, *m_buffRowPrefab)
            .GetComponent<PauseScreenBuffController>()
            ->Initialise(buff, *buffs);
    }
    const char* hint = "<#aab6e6>\n\nNo Buffs acquired yet.\nAcquire Buffs at the Adventure Shop";
    // The hint depends on the number of children, so rows returned by ClearRows must no longer be
    // under the container at this point.
    m_acquiredBuffsText->SetText(
        fmt::format("Current Load Out{}", m_skillButtonContainer->ChildCount() > 0 ? "" : hint));
}

void PauseScreenController::ShowSwitches() {
    m_timerSwitch.Show("Timer", m_gameService->PlayerProfile().m_showGameTimer);
    m_sfxSwitch.Show("SFX", m_audioService->SoundFxEnabled());
    m_musicSwitch.Show("Music", m_audioService->MusicEnabled());
}

void PauseScreenController::PlaySwitchSound(bool isOn) const {
    m_audioService->PlayOneShot2D(isOn ? m_confirmAudioClip : m_cancelAudioClip);
}

void PauseScreenController::TimerButton() {
    PlayerProfileData& profile = m_gameService->PlayerProfile();
    profile.m_showGameTimer = !profile.m_showGameTimer;
    // The flag is changed in the profile itself and saved at once, so the choice does not depend
    // on how the pause ends.
    GetService<PlayerProfileService>().Save(profile);
    ShowSwitches();
    // Only switching the timer on is announced; switching it off sends no message from here.
    if (profile.m_showGameTimer) GetService<MessageService>().BroadcastMessage<Messages::ShowGameTimerMessage>();
    PlaySwitchSound(profile.m_showGameTimer);
}

void PauseScreenController::SFXButton() {
    m_audioService->SetSoundFxEnabled(!m_audioService->SoundFxEnabled());
    ShowSwitches();
    // The sound follows the change, so that switching effects on can be heard. The state is read
    // back from the service, as it is for the label.
    PlaySwitchSound(m_audioService->SoundFxEnabled());
}

void PauseScreenController::BGMButton() {
    m_audioService->SetMusicEnabled(!m_audioService->MusicEnabled());
    ShowSwitches();
    // Enabling music also asks for the game's track to be played. This switch has no click of its
    // own, unlike the other two.
    if (m_audioService->MusicEnabled()) m_gameService->PlayGameBGMMusic();
}

void PauseScreenController::BackToGameButton() { Resume(); }

void PauseScreenController::OnSettingsScreenButtonPressed() {
    // Game time is deliberately not restarted: the game stays paused behind the settings. The
    // pause button's flag stays up too, so a match that ends meanwhile still closes the settings
    // through CloseMenus.
    ClosePauseDialog();
    GetService<ScreenService>().ChangeScreen(m_settingsScreen.Get());
}

void PauseScreenController::AttributesButton() { m_dialogService->Push(*m_attributesPopup); }

void PauseScreenController::LootButton() { m_dialogService->Push(*m_lootPopup); }

void PauseScreenController::QuitButton() { m_dialogService->Push(*m_confirmQuitPopup); }

void PauseScreenController::SkipFtueButton() {
    auto& profiles = GetService<PlayerProfileService>();
    auto& profile = profiles.Load<PlayerProfileData>();
    // The completed tutorial is saved before anything is torn down, so the skip holds even if the
    // quit does not finish.
    profile.m_ftueCompleted = true;
    profile.m_numAdventuresCompleted = 1;
    profiles.Save(profile);
    // This pops the dialog whose method is running, so what follows uses local references and
    // services, not members.
    Resume();
    profiles.Delete<MatchProfileData>();
    // The game is quit from the transition's callback. It captures nothing and looks the service
    // up again, so it does not depend on this dialog still being there.
    GetService<UserInterfaceService>().TransitionClose([] { GetService<GameService>().QuitGame(); });
}

void PauseScreenController::DestroyAllEnemies() { m_gameService->DestroyAllEnemies(); }

void ConfirmQuitGamePopupDialog::Describe(TypeBuilder<ConfirmQuitGamePopupDialog>& type) {
    type.Base<DialogController>()
        .Field("m_backgroundHolder", &ConfirmQuitGamePopupDialog::m_backgroundHolder)
        .Method("ConfirmQuit", &ConfirmQuitGamePopupDialog::ConfirmQuit)
        .Method("CancelButton", &ConfirmQuitGamePopupDialog::CancelButton);
}

void ConfirmQuitGamePopupDialog::OnEnable() { OpenWhilePaused(*m_backgroundHolder); }

void ConfirmQuitGamePopupDialog::ConfirmQuit() {
    // Resume pops this dialog, so a second press that still arrives is dropped here and cannot end
    // the match twice.
    if (!IsActiveAndEnabled()) return;
    // Time has to run again before the match ends: CloseMenus, which listens for that end, acts
    // only on stopped time and so leaves the screens alone.
    Resume();
    // The saved run goes, and with it the loot found in the run, which a quit does not bank. The end writes the result
    // first, with no loot: deleted first, a kill between the two would leave neither, and the run's coins with them.
    GetService<GameService>().Match()->EndMatch(ENEMY_TEAM, false);
    GetService<PlayerProfileService>().Delete<MatchProfileData>();
}

// Only this popup goes. The pause dialog beneath stays open and game time remains stopped.
void ConfirmQuitGamePopupDialog::CancelButton() { GetService<DialogStackService>().Pop(); }

} // namespace vx::game
