#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Slider;
} // namespace vx

namespace vx::game {

// The settings screen's sliders for the joystick. The inner dead zone never passes the outer one, and a double tap
// sets a slider to one half.
class ControlSliders : public Component {
public:
    static void Describe(TypeBuilder<ControlSliders>& type);

    // Shows the profile's values, and stores nothing.
    void Refresh();

private:
    void Awake() override;
    void OnValueChanged(Slider& slider);
    void OnPressed(Slider& slider);

    Ref<Slider> m_outerDeadzoneSlider, m_innerDeadzoneSlider, m_controllerSensitivitySlider;
    Ref<Slider> m_lastTapped;
    double m_lastTapTime = 0;
    bool m_filling = false;
};

} // namespace vx::game
