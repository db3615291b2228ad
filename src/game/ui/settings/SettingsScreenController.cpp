/*
 * Handles the buttons, text entries and opening animation of the settings screen. A handler
 * changes a stored value, saves it, and then has Refresh redraw every row from the stores, so a
 * row shows what was kept and not what was pressed. Plain on/off settings of the profile share one
 * path: Toggle flips and saves, then Switched redraws and plays a sound. Sound and music go
 * through AudioService, and the graphics preset is a record of its own beside the profile.
 * OnEnable decides which rows are on show before it fills them and turns them in.
 */
#include "game/ui/settings/SettingsScreenController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Describe.h"
#include "engine/base/Enum.h"
#include "engine/platform/Device.h"
#include "engine/replication/Network.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiTweens.h"
#include "game/core/audio/AudioService.h"
#include "game/core/boot/AppSettings.h"
#include "game/core/feedback/HapticService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/SettingsRecords.h"
#include "game/core/services/VersionService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/lobby/ConnectionScreenController.h"
#include "game/ui/settings/ControlSliders.h"
#include "game/ui/settings/SettingsWidgets.h"

#include <charconv>

namespace vx::game {
namespace {

constexpr float ROTATE_TWEEN_TIME = 0.15f;
// The gap between the starts of two neighbouring rows. With ten rows the last starts at 0.225 s
// and lies flat at 0.375 s, and the footer begins to fade in at 0.4 s.
constexpr float TWEEN_DELAY = 0.025f;
constexpr float FADE_IN_TIME = 0.15f;
constexpr float MESSAGE_SECONDS = 1;
constexpr float MESSAGE_SIZE = 72;

// Asks the service for the record at each use, so no reference is held across a profile reset.
GraphicSettingsProfileData& Graphics() { return GetService<PlayerProfileService>().Load<GraphicSettingsProfileData>(); }

// Takes the text only if all of it is one number that fits an int. "-3" gives -3, while "", " 12",
// "+5", "12a" and "99999999999" give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character it can't use, so "12a" is caught
    // just by comparing the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

// Registers fields and handlers under the strings given here. Renaming a member does not rename
// its string, so the two have to be kept in step by hand. m_audioService is a ServiceRef and is
// not registered.
void SettingsScreenController::Describe(TypeBuilder<SettingsScreenController>& type) {
    type.Field("m_connectionScreenPrefab", &SettingsScreenController::m_connectionScreenPrefab)
        .Field("m_availableGamesScreen", &SettingsScreenController::m_availableGamesScreen)
        .Field("m_pauseScreen", &SettingsScreenController::m_pauseScreen)
        .Field("m_testMechanicsGameModeDefinition", &SettingsScreenController::m_testMechanicsGameModeDefinition)
        .Field("m_leftHandedRow", &SettingsScreenController::m_leftHandedRow)
        .Field("m_unlockFPSRow", &SettingsScreenController::m_unlockFPSRow)
        .Field("m_hapticRow", &SettingsScreenController::m_hapticRow)
        .Field("m_sfxRow", &SettingsScreenController::m_sfxRow)
        .Field("m_bgmRow", &SettingsScreenController::m_bgmRow)
        .Field("m_controlDebugRow", &SettingsScreenController::m_controlDebugRow)
        .Field("m_cameraRow", &SettingsScreenController::m_cameraRow)
        .Field("m_graphicsRow", &SettingsScreenController::m_graphicsRow)
        .Field("m_unlockItemsRow", &SettingsScreenController::m_unlockItemsRow)
        .Field("m_unlockItemsText", &SettingsScreenController::m_unlockItemsText)
        .Field("m_playerLevelEntry", &SettingsScreenController::m_playerLevelEntry)
        .Field("m_dungeonSeedNumberEntry", &SettingsScreenController::m_dungeonSeedNumberEntry)
        .Field("m_developmentRows", &SettingsScreenController::m_developmentRows)
        .Field("m_gameStartingRows", &SettingsScreenController::m_gameStartingRows)
        .Field("m_closeButton", &SettingsScreenController::m_closeButton)
        .Field("m_scrollRect", &SettingsScreenController::m_scrollRect)
        .Field("m_footer", &SettingsScreenController::m_footer)
        .Field("m_buildInfoText", &SettingsScreenController::m_buildInfoText)
        .Field("m_buttonPressedAudioClip", &SettingsScreenController::m_buttonPressedAudioClip)
        .Field("m_confirmAudioClip", &SettingsScreenController::m_confirmAudioClip)
        .Field("m_cancelAudioClip", &SettingsScreenController::m_cancelAudioClip)
        .Method("LeftHandedButtonPressed", &SettingsScreenController::LeftHandedButtonPressed)
        .Method("UnlockFPSButtonPressed", &SettingsScreenController::UnlockFPSButtonPressed)
        .Method("HapticButtonPressed", &SettingsScreenController::HapticButtonPressed)
        .Method("SFXButtonPressed", &SettingsScreenController::SFXButtonPressed)
        .Method("BGMButtonPressed", &SettingsScreenController::BGMButtonPressed)
        .Method("ControlDebugInfoButtonPressed", &SettingsScreenController::ControlDebugInfoButtonPressed)
        .Method("OnCameraSettingButtonPress", &SettingsScreenController::OnCameraSettingButtonPress)
        .Method("OnGraphicPresetButtonPressed", &SettingsScreenController::OnGraphicPresetButtonPressed)
        .Method("ResetProfileButtonPressed", &SettingsScreenController::ResetProfileButtonPressed)
        .Method("OnJoinGameButtonPress", &SettingsScreenController::OnJoinGameButtonPress)
        .Method("OnBackToPauseScreen", &SettingsScreenController::OnBackToPauseScreen)
        .Method("UnlockAllItemsButtonPressed", &SettingsScreenController::UnlockAllItemsButtonPressed)
        .Method("RefreshEnergyButton", &SettingsScreenController::RefreshEnergyButton)
        .Method("SetPlayerLevel", &SettingsScreenController::SetPlayerLevel)
        .Method("SetDungeonSeed", &SettingsScreenController::SetDungeonSeed)
        .Method("PlayMechanicsDungeonPressed", &SettingsScreenController::PlayMechanicsDungeonPressed)
        .Method("PlayButtonPressedSFXEffect", &SettingsScreenController::PlayButtonPressedSFXEffect);
}

void SettingsScreenController::LeftHandedButtonPressed() {
    Toggle(Profile().m_leftHandedMode);
    // Sent after Toggle has saved, so that whoever acts on the message finds the new value in the
    // profile.
    Announce("ContextGameButtonController");
}

void SettingsScreenController::UnlockFPSButtonPressed() {
    Toggle(Profile().m_unlockFPS);
    // Takes no argument, so the new choice must already be in the profile when this runs.
    AppSettings::ApplyFrameRate();
    Announce("UnlockFPS");
}

void SettingsScreenController::HapticButtonPressed() {
    Toggle(Profile().m_hapticEnabled);
    // Reads the setting again after the flip: switching on gives a pulse as a sample, switching
    // off gives none.
    if (Profile().m_hapticEnabled) GetService<HapticService>().TriggerHaptic(HapticType::Selection);
}

// The state belongs to AudioService, so there is no profile field to pass to Toggle. It is read
// back after the change, so that the sound which Switched plays follows what the service reports.
void SettingsScreenController::SFXButtonPressed() {
    m_audioService->SetSoundFxEnabled(!m_audioService->SoundFxEnabled());
    Switched(m_audioService->SoundFxEnabled());
}

void SettingsScreenController::BGMButtonPressed() {
    const bool on = !m_audioService->MusicEnabled();
    m_audioService->SetMusicEnabled(on);
    // Music must be enabled before it is asked to play. Only a running match needs its music
    // started here; at home, or when switching off, this step is skipped.
    if (on && Network::IsRunning()) GetService<GameService>().PlayGameBGMMusic();
    Switched(on);
}

void SettingsScreenController::ControlDebugInfoButtonPressed() { Toggle(Profile().m_showControlDebugInfo); }

// Neither camera is an "on" state, so this plays the plain button sound and does not go through
// Toggle and Switched.
void SettingsScreenController::OnCameraSettingButtonPress() {
    using enum PlayerProfileData::CameraSettings;
    auto& preset = Profile().m_cameraPreset;
    // Any value other than Perspective turns into Perspective, so the button goes back and forth
    // between just two presets.
    preset = preset == Perspective ? Traditional : Perspective;
    SaveProfile();
    PlayButtonPressedSFXEffect();
    Refresh();
}

void SettingsScreenController::OnGraphicPresetButtonPressed() {
    Graphics().ToggleGraphicSetting();
    // The toggle above is saved only if both calls to Graphics() reach the same record. With a
    // fresh copy from each call, the change would be lost.
    GetService<PlayerProfileService>().Save(Graphics());
    PlayButtonPressedSFXEffect();
    Refresh();
}

// Only asks. The reset itself runs from the popup's callback, after this method has returned,
// which is why the callback holds its own Ref to the screen.
void SettingsScreenController::ResetProfileButtonPressed() {
    PlayButtonPressedSFXEffect();
    ShowPopup("Rest Profile", "Are you sure you want to reset your profile?",
              [self = Ref<SettingsScreenController>(this)] { self->ResetProfile(); });
}

void SettingsScreenController::OnJoinGameButtonPress() {
    GetService<DialogStackService>().Push(*m_availableGamesScreen);
}

void SettingsScreenController::OnBackToPauseScreen() {
    // The settings screen is left first, and only then does the pause menu go onto the dialog
    // stack.
    Service().ChangeScreen(nullptr);
    GetService<DialogStackService>().Push(*m_pauseScreen);
}

// Sets the flag and never clears it, so a second press leaves it on and repeats the unlock. The
// save comes after the inventory call, so it also covers whatever that call changes in the
// profile.
void SettingsScreenController::UnlockAllItemsButtonPressed() {
    Profile().m_unlockAllItems = true;
    GetService<InventoryService>().UnlockAllItems();
    SaveProfile();
    Switched(true);
}

// No Refresh is needed, as no row that it fills shows the energy.
void SettingsScreenController::RefreshEnergyButton() {
    PlayButtonPressedSFXEffect();
    AdjustResource(ResourceType::Energy, PlayerProfileData::MAX_ENERGY);
}

// Players count levels from 1 and the profile from 0: typing "5" stores 4, and Refresh shows 5
// again. Text that is no number, or a level below 1, stores nothing, and Refresh puts the old
// level back into the entry.
void SettingsScreenController::SetPlayerLevel(std::string text) {
    const std::optional<int> level = ParseInt(text);
    if (!level || *level < 1) return Refresh();
    Profile().m_playerLevel = *level - 1;
    SaveProfile();
    Switched(true);
    // Comes after the save, so the level bar can read the new level.
    Announce(PlayerLevelBarController::MESSAGE_NAME);
}

// Unlike the level, zero and negative numbers are accepted and stored as typed. Anything ParseInt
// refuses is replaced by the stored seed.
void SettingsScreenController::SetDungeonSeed(std::string text) {
    const std::optional<int> seed = ParseInt(text);
    if (!seed) return Refresh();
    Profile().m_dungeonSeed = *seed;
    SaveProfile();
    Switched(true);
}

void SettingsScreenController::PlayMechanicsDungeonPressed() {
    ConnectionScreenController::Open(*m_connectionScreenPrefab, *m_testMechanicsGameModeDefinition);
}

void SettingsScreenController::PlayButtonPressedSFXEffect() { PlaySound(m_buttonPressedAudioClip); }

void SettingsScreenController::OnEnable() {
    const bool development = Device::Current().isDevelopmentBuild;
    const bool inMatch = Network::IsRunning();
    for (const auto& row : m_developmentRows) row->SetActive(development);
    // Must follow the loop above. These rows are among the development rows too, so in a match the
    // first loop shows them and this one hides them again.
    for (const auto& row : m_gameStartingRows) row->SetActive(development && !inMatch);
    m_closeButton->SetActive(inMatch);
    m_buildInfoText->SetText("Version " + GetService<VersionService>().VersionInternal());
    m_scrollRect->ScrollToStart();
    Refresh();
    TurnRowsIn();
}

// Redraws everything, whichever setting changed, and that is also how a rejected entry gets its
// old text back. It needs a ControlSliders on this object and a PlayerNameInputField on it or
// below it, since both are used without a check.
void SettingsScreenController::Refresh() {
    const PlayerProfileData& profile = Profile();
    m_leftHandedRow->ShowSwitch(profile.m_leftHandedMode);
    m_unlockFPSRow->ShowSwitch(profile.m_unlockFPS);
    m_hapticRow->ShowSwitch(profile.m_hapticEnabled);
    m_sfxRow->ShowSwitch(m_audioService->SoundFxEnabled());
    m_bgmRow->ShowSwitch(m_audioService->MusicEnabled());
    m_controlDebugRow->ShowSwitch(profile.m_showControlDebugInfo);
    m_cameraRow->Show(fmt::format("Camera: {}", EnumName(profile.m_cameraPreset)));
    m_graphicsRow->Show(Graphics().PresetString());
    m_unlockItemsRow->ShowSwitch(profile.m_unlockAllItems);
    m_unlockItemsText->SetText(profile.m_unlockAllItems ? "All Items Unlocked" : "Unlock All Items");
    // The long long keeps the sum from overflowing when the stored level is the largest int.
    m_playerLevelEntry->SetText(std::to_string(profile.m_playerLevel + 1LL));
    m_dungeonSeedNumberEntry->SetText(std::to_string(profile.m_dungeonSeed));
    GetComponent<ControlSliders>()->Refresh();
    GetComponentInChildren<PlayerNameInputField>()->Load();
}

// Swings the rows up one after another and then fades in the footer. It runs in real time, so a
// changed time scale in the game does not slow it down or halt it.
void SettingsScreenController::TurnRowsIn() {
    float delay = 0;
    for (const auto& row : m_scrollRect->ContentRect()->Object().Children()) {
        // The screen may be opened again while rows are still turning; an old tween left running
        // would work against the new one.
        tween::Stop(*row);
        // At 90 degrees about the x axis a row stands edge-on, and so can't be seen until its
        // delay is over.
        row->SetLocalRotation(Euler(90, 0, 0));
        tween::LocalRotate(*row, Vec3(), ROTATE_TWEEN_TIME).SetDelay(delay).SetEase(Ease::InOutElastic).InRealTime();
        delay += TWEEN_DELAY;
    }
    tween::Stop(*m_footer);
    tween::Fade(*m_footer, 1, FADE_IN_TIME)
        .From(0.0f)
        .SetDelay(delay + ROTATE_TWEEN_TIME)
        .SetEase(Ease::InSine)
        .InRealTime();
}

// The reference must lead to a field of the profile, because SaveProfile is what stores it. Saving
// comes before Switched, which redraws from the profile.
void SettingsScreenController::Toggle(bool& setting) {
    setting = !setting;
    SaveProfile();
    Switched(setting);
}

void SettingsScreenController::Switched(bool on) {
    Refresh();
    PlaySound(on ? m_confirmAudioClip : m_cancelAudioClip);
}

// Deleting the records alone would leave the old graphics and frame rate in force, so both are
// applied again. The redraw and the messages come after that, so that they report the new state.
void SettingsScreenController::ResetProfile() {
    GetService<PlayerProfileService>().DeleteDirectory();
    Graphics().ApplyGraphicSettings();
    AppSettings::ApplyFrameRate();
    Refresh();
    // Displays of energy and coins learn of the reset only through these messages. The present
    // amount is given for both numbers, so the message itself carries no difference between them.
    for (const ResourceType resource : {ResourceType::Energy, ResourceType::Coins}) {
        const int amount = Profile().GetResource(resource);
        GetService<MessageService>().BroadcastMessage(Messages::ResourceChangedMessage{resource, amount, amount});
    }
    Announce(PlayerLevelBarController::MESSAGE_NAME);
    ShowGameMessage(Object().Root(), "Profile Reset!", MESSAGE_SECONDS, MESSAGE_SIZE);
    GetService<DialogStackService>().Pop();
}

} // namespace vx::game
