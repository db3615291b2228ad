/*
 * Converts the finger's place on a rectangular pad into a direction on the floor, and moves the
 * knob to match. Press and drag share one calculation.
 */
#include "game/ui/controls/VirtualJoystick.h"

#include "engine/base/Describe.h"
#include "engine/ui/UiRect.h"

namespace vx::game {

constexpr float KNOB_TRAVEL = 1.0f / 3; // of the pad's size

void VirtualJoystick::Describe(TypeBuilder<VirtualJoystick>& type) {
    type.Field("m_joystickImg", &VirtualJoystick::m_joystickImg)
        .Field("m_floatingJoystick", &VirtualJoystick::m_floatingJoystick);
}

void VirtualJoystick::Awake() {
    m_pad = GetComponent<UiRect>();
    // Kept before any touch can move the pad, because OnPointerUp returns it here.
    m_defaultPos = m_pad->AnchoredPosition();
}

void VirtualJoystick::SetInputDirection(Vec3 direction) {
    m_inputDirection = ClampLength(Flat(direction), 1);
    // The floor's x and z become the screen's x and y. On a pad 300 wide, full deflection moves
    // the knob 100.
    m_joystickImg->SetAnchoredPosition(Vec2(m_inputDirection.x, m_inputDirection.z) * m_pad->Size() * KNOB_TRAVEL);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    // The pad has to move first, since OnDrag measures from where it now lies.
    if (m_floatingJoystick) Object().SetPosition(Vec3(event.position, 0));
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    const Rect pad = m_pad->Area();
    // The pad's edge counts as 1: on a width of 200, a finger 50 from the centre gives 0.5.
    // Anything beyond the edge is limited in SetInputDirection.
    const Vec2 offset = 2.0f * (Vec2(Object().ToLocal(Vec3(event.position, 0))) - pad.Center()) / pad.Size();
    SetInputDirection({offset.x, 0, offset.y});
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
    SetInputDirection({});
    m_pad->SetAnchoredPosition(m_defaultPos);
}

} // namespace vx::game
