#pragma once

#include "engine/ui/Button.h"

namespace vx {

class Image;
class UiRect;

// Picks a "value" from "min" to "max" along its rectangle. It drives a "fill" image and the anchor of a "handle",
// whose parent is the track.
class Slider : public Selectable {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return m_value; }
    // Raises ValueChanged on a change, as a finger does.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }

    EventList<float> ValueChanged; // "onValueChanged"

private:
    void LateUpdate() override;
    void MoveTo(Vec2 position);

    Ref<Image> m_fill;
    Ref<UiRect> m_handle;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

} // namespace vx
