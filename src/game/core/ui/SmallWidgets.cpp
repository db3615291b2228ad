/*
 * Turns the device's safe area into anchors for a rectangle, and describes the button field of the
 * drag guard.
 */
#include "game/core/ui/SmallWidgets.h"

#include "engine/platform/Device.h"
#include "engine/ui/UiRect.h"

namespace vx::game {

void PinToSafeArea::Refresh() {
    const Device& device = Device::Current();
    const Vec2 min = device.SafeArea().min / device.screenSize;
    const Vec2 max = device.SafeArea().max / device.screenSize;
    UiRect& panel = *GetComponent<UiRect>();
    // Anchors are fractions of the screen: an edge at 120 of 2400 pixels gives 0.05. They are
    // compared first because Refresh runs in every update.
    if (panel.Anchors().min != min || panel.Anchors().max != max) panel.SetAnchors(min, max);
}

void DisableSelectableOnDrag::Describe(TypeBuilder<DisableSelectableOnDrag>& type) {
    type.Field("_selectable", &DisableSelectableOnDrag::m_selectable);
}

} // namespace vx::game
