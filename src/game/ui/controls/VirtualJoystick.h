#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace vx {
class UiRect;
}

namespace vx::game {

// A plainer movement control than the FloatingJoystick: its own rectangle is the pad.
class VirtualJoystick : public Component, public IPointerHandler {
public:
    static void Describe(TypeBuilder<VirtualJoystick>& type);

    // On the floor's plane, and no longer than 1.
    Vec3 InputDirection() const { return m_inputDirection; }
    Vec3 InputDirNormalized() const { return Normalized(m_inputDirection); }
    void SetInputDirection(Vec3 direction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }

private:
    void Awake() override;

    Ref<UiRect> m_joystickImg;
    bool m_floatingJoystick = false; // the pad jumps to the finger

    Ref<UiRect> m_pad;
    Vec2 m_defaultPos;
    Vec3 m_inputDirection;
};

} // namespace vx::game
