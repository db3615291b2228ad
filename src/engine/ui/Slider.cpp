/*
 * Turns a finger's place along a track into a value and shows that value on the fill and the
 * handle. Touches and callers both go through SetValue, while LateUpdate draws from the stored
 * value each frame.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace vx {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("min", &Slider::m_min)
        .Field("max", &Slider::m_max)
        .Field("value", &Slider::m_value)
        .Field("fill", &Slider::m_fill)
        .Field("handle", &Slider::m_handle)
        .Field("onValueChanged", &Slider::ValueChanged);
}

void Slider::SetValue(float value) {
    value = std::clamp(value, m_min, m_max);
    // Stored before the event goes out, so a listener that sets the same value again raises
    // nothing more.
    if (std::exchange(m_value, value) != value) ValueChanged(value);
}

// The value moves first, so that a listener to the press has the last word.
void Slider::OnPointerDown(const PointerEvent& event) {
    MoveTo(event.position);
    Selectable::OnPointerDown(event);
}

void Slider::OnDrag(const PointerEvent& event) { MoveTo(event.position); }

void Slider::MoveTo(Vec2 position) {
    if (!IsInteractable()) return;
    // Measures the handle's parent, since the handle itself moves with the value. From 0 to 10 on
    // a track from x = 100 to 300, a finger at 150 gives 2.5.
    const Rect track = UiRect::WorldAreaOf(m_handle ? *m_handle->Object().Parent() : Object());
    SetValue(Lerp(m_min, m_max, InverseLerp(track.min.x, track.max.x, position.x)));
}

void Slider::LateUpdate() {
    const float fraction = InverseLerp(m_min, m_max, m_value);
    if (m_fill) m_fill->SetFillAmount(fraction);
    if (m_handle) m_handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

} // namespace vx
