/*
 * Binds the widgets of the debug panel to DebugOptions. Input handlers write an option and touch
 * no widget; the option raises PropertyChanged, and Refresh then reads everything back. Opening or
 * closing the panel refreshes as well, which picks up values that the game changed in the
 * meantime.
 */
#include "game/debug/DebugPanelController.h"

#include "engine/base/Describe.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/debug/DebugOptions.h"

#include <charconv>

namespace vx::game {
namespace {

DebugOptions& Options() { return DebugOptions::Current(); }

// Reads a leading whole number. from_chars leaves its target alone on failure, so with a fallback
// of 7 both "abc" and a number too large for int give 7, while "12abc" gives 12. A leading space
// or plus sign also fails.
int NumberOr(int fallback, const std::string& text) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

} // namespace

void DebugPanelController::Describe(TypeBuilder<DebugPanelController>& type) {
    // The handlers are private and nothing here calls most of them directly; they are described by
    // name next to the fields.
    type.Field("m_panel", &DebugPanelController::m_panel)
        .Field("m_buildVersion", &DebugPanelController::m_buildVersion)
        .Field("m_buildType", &DebugPanelController::m_buildType)
        .Field("m_showOldCamera", &DebugPanelController::m_showOldCamera)
        .Field("m_showHud", &DebugPanelController::m_showHud)
        .Field("m_showJoystick", &DebugPanelController::m_showJoystick)
        .Field("m_playerLevel", &DebugPanelController::m_playerLevel)
        .Field("m_playerCoins", &DebugPanelController::m_playerCoins)
        .Method("Toggle", &DebugPanelController::Toggle)
        .Method("ToggleOldCamera", &DebugPanelController::ToggleOldCamera)
        .Method("ToggleHud", &DebugPanelController::ToggleHud)
        .Method("ToggleJoystick", &DebugPanelController::ToggleJoystick)
        .Method("UnlockAllItems", &DebugPanelController::UnlockAllItems)
        .Method("EnterPlayerLevel", &DebugPanelController::EnterPlayerLevel)
        .Method("EnterPlayerCoins", &DebugPanelController::EnterPlayerCoins);
}

void DebugPanelController::Toggle() {
    m_panel->SetActive(!m_panel->IsActiveSelf());
    // Runs after closing too, which costs little and needs no case of its own.
    Refresh();
}

// Refresh takes no option name, so any change redraws all the widgets.
void DebugPanelController::Awake() { Options().PropertyChanged.Add(this, &DebugPanelController::Refresh); }

void DebugPanelController::Update() {
    if (Input::KeyPressed("F1")) Toggle();
}

void DebugPanelController::Refresh() {
    m_buildVersion->SetText(Options().BuildVersion());
    m_buildType->SetText(Options().BuildType());
    // The three option objects are marks: active means on. They follow the option, not the click.
    m_showOldCamera->SetActive(Options().ShowOldCamera());
    m_playerLevel->SetText(std::to_string(Options().PlayerLevel()));
    m_playerCoins->SetText(std::to_string(Options().PlayerCoins()));
    m_showHud->SetActive(Options().ShowHud());
    m_showJoystick->SetActive(Options().ShowJoystick());
}

// Flips the value read from the option itself, so it stays right even if the option was changed
// from elsewhere.
void DebugPanelController::ToggleOldCamera() { Options().SetShowOldCamera(!Options().ShowOldCamera()); }

void DebugPanelController::ToggleHud() { Options().SetShowHud(!Options().ShowHud()); }

void DebugPanelController::ToggleJoystick() { Options().SetShowJoystick(!Options().ShowJoystick()); }

// Raises no PropertyChanged, and no widget here shows the items.
void DebugPanelController::UnlockAllItems() { Options().UnlockAllItems(); }

void DebugPanelController::EnterPlayerLevel(const std::string& text) {
    // Text that is no number writes the current level back. That still saves and announces, and
    // the refresh that follows replaces the bad text in the field.
    Options().SetPlayerLevel(NumberOr(Options().PlayerLevel(), text));
}

void DebugPanelController::EnterPlayerCoins(const std::string& text) {
    // With 50 coins, "120" sets 120, while an empty field sets 50 again.
    Options().SetPlayerCoins(NumberOr(Options().PlayerCoins(), text));
}

} // namespace vx::game
