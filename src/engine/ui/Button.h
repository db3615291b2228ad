#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Pointer.h"

namespace vx {

// The base of controls. One that is not "interactable" still catches touches but ignores them, and is drawn in its
// "disabledTint" together with everything below it.
class Selectable : public Component, public IPointerHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    // False as well under a canvas group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // How it is drawn. Neither touches the object's own colour or scale, which stay free for tweens.
    virtual Color Tint() const;
    virtual float DrawnScale() const { return 1; }

    void OnPointerDown(const PointerEvent& event) override;

    EventList<> Pressed; // "onPress": a finger came down on it

private:
    Color m_disabledTint{0.6f, 0.6f, 0.66f};
    bool m_interactable = true;
};

// Sinks to "pressScale" under a finger, springs back, and raises "onClick" when the finger lifts on it.
class Button : public Selectable {
public:
    static void Describe(TypeBuilder<Button>& type);

    Color Tint() const override;
    float DrawnScale() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    EventList<> Clicked;

protected:
    void OnDisable() override;

private:
    float Depth() const;

    float m_pressScale = 0.93f;
    bool m_held = false;
    std::optional<double> m_releaseTime;
};

} // namespace vx
