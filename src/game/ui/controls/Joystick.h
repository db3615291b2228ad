#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace vx {
class UiRect;
}

namespace vx::game {

enum class JoystickMode { AllAxis, Horizontal, Vertical };

// An on-screen stick: a ring, a knob and a pointer. It only measures; dead zones are up to whoever reads it.
class Joystick : public Component, public IPointerHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    // No longer than 1.
    Vec2 GetInputVector() const { return m_shouldNormalizeInputVector ? InputVectorNormalised() : m_inputVector; }
    Vec2 InputVectorNormalised() const { return Normalized(m_inputVector); }
    Vec2 Direction() const { return m_inputVector; }
    float Horizontal() const { return m_inputVector.x; }
    float Vertical() const { return m_inputVector.y; }
    // How far the finger travels for a full deflection.
    float Radius() const;

protected:
    void ClampJoystick();

    float m_handleLimit = 1; // in radii
    Ref<UiRect> m_background, m_handle, m_indicator;
    Vec2 m_inputVector;

private:
    JoystickMode m_joystickMode = JoystickMode::AllAxis;
    bool m_shouldNormalizeInputVector = false;
};

} // namespace vx::game
