/*
 * Keeps three sliders and the player's profile in step. A change is limited, written to the
 * profile, shown again on all sliders by Refresh and then saved. Refresh sets the sliders itself,
 * so m_filling keeps those changes from coming back as input. A double tap sets a fixed value by
 * the same route as a drag.
 */
#include "game/ui/settings/ControlSliders.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "game/ui/frontend/MenuTools.h"
#include "game/ui/settings/SettingsWidgets.h"

namespace vx::game {
namespace {

constexpr double TIME_BETWEEN_TAPS = 0.5;
constexpr float DOUBLE_TAP_VALUE = 0.5f;

void Fill(Slider& slider, float value) {
    slider.SetValue(value);
    // Rounding to whole hundredths first lets the carry come out right: 0.999 gives 100 and
    // "1.00". Below one the leading zero is left out, so 0.05 shows as ".05".
    const int hundredths = RoundToInt(value * 100);
    const std::string whole = hundredths < 100 ? "" : std::to_string(hundredths / 100);
    slider.GetComponentInParent<SettingsRow>()->Show(fmt::format("{}.{:02}", whole, hundredths % 100));
}

} // namespace

void ControlSliders::Describe(TypeBuilder<ControlSliders>& type) {
    type.Field("m_outerDeadzoneSlider", &ControlSliders::m_outerDeadzoneSlider)
        .Field("m_innerDeadzoneSlider", &ControlSliders::m_innerDeadzoneSlider)
        .Field("m_controllerSensitivitySlider", &ControlSliders::m_controllerSensitivitySlider);
}

void ControlSliders::Refresh() {
    const PlayerProfileData& profile = Profile();
    m_filling = true;
    Fill(*m_outerDeadzoneSlider, profile.m_outerDeadzone);
    Fill(*m_innerDeadzoneSlider, profile.m_innerDeadzone);
    Fill(*m_controllerSensitivitySlider, profile.m_controllerSensitivity);
    m_filling = false;
}

void ControlSliders::Awake() {
    for (const Ref<Slider>& slider : {m_outerDeadzoneSlider, m_innerDeadzoneSlider, m_controllerSensitivitySlider}) {
        // The reference is captured by value because the loop's list is gone by the time the
        // handlers run.
        slider->ValueChanged.Add(this, [this, slider] { OnValueChanged(*slider); });
        slider->Pressed.Add(this, [this, slider] { OnPressed(*slider); });
    }
}

void ControlSliders::OnValueChanged(Slider& slider) {
    if (m_filling) return;
    PlayerProfileData& profile = Profile();
    if (m_outerDeadzoneSlider == &slider) {
        // The outer deadzone cannot go below the inner: with an inner of 0.3, a drag to 0.2 stores
        // 0.3, and Refresh moves the handle back. The inner one is held under the outer in the
        // same way.
        profile.m_outerDeadzone = std::max(slider.Value(), profile.m_innerDeadzone);
    } else if (m_innerDeadzoneSlider == &slider) {
        profile.m_innerDeadzone = std::min(slider.Value(), profile.m_outerDeadzone);
    } else {
        profile.m_controllerSensitivity = slider.Value();
    }
    Refresh();
    SaveProfile();
}

// In real time, as the game stands still behind the settings.
void ControlSliders::OnPressed(Slider& slider) {
    const bool doubleTap = m_lastTapped == &slider && Time::RealNow() - m_lastTapTime < TIME_BETWEEN_TAPS;
    // A double tap forgets the slider, so a quick third tap starts a new pair.
    m_lastTapped = doubleTap ? nullptr : &slider;
    m_lastTapTime = Time::RealNow();
    // This runs with m_filling down, so the limits and the save apply: with an inner deadzone of
    // 0.6, the outer one ends at 0.6.
    if (doubleTap) slider.SetValue(DOUBLE_TAP_VALUE);
}

} // namespace vx::game
