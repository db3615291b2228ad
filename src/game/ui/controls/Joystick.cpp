/*
 * Holds what the on-screen sticks share: the ring's radius and the axis lock on the input vector.
 */
#include "game/ui/controls/Joystick.h"

#include "engine/base/Describe.h"
#include "engine/ui/UiRect.h"

namespace vx::game {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field("handleLimit", &Joystick::m_handleLimit)
        .Field("joystickMode", &Joystick::m_joystickMode)
        .Field("m_shouldNormalizeInputVector", &Joystick::m_shouldNormalizeInputVector)
        .Field("background", &Joystick::m_background)
        .Field("handle", &Joystick::m_handle)
        .Field("indictor", &Joystick::m_indicator);
}

// Taken from the width alone. FloatingJoystick divides by it, so the ring needs a width above
// zero.
float Joystick::Radius() const { return m_background->Size().x / 2; }

void Joystick::ClampJoystick() {
    // Runs after the length is limited, so (0.6, 0.8) becomes (0.6, 0) and is not stretched again.
    if (m_joystickMode == JoystickMode::Horizontal) m_inputVector.y = 0;
    if (m_joystickMode == JoystickMode::Vertical) m_inputVector.x = 0;
}

} // namespace vx::game
