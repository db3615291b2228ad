#pragma once

#include "engine/ui/Button.h"

namespace vx::game {

// Fits its rectangle into the part of the screen that notches and rounded corners leave free.
class PinToSafeArea : public Component {
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();
};

// Keeps a button in a list from firing when the player drags the list by it.
class DisableSelectableOnDrag : public Component, public IPointerHandler {
public:
    static void Describe(TypeBuilder<DisableSelectableOnDrag>& type);

    void OnBeginDrag(const PointerEvent&) override { m_selectable->SetInteractable(false); }
    void OnEndDrag(const PointerEvent&) override { m_selectable->SetInteractable(true); }

private:
    void OnEnable() override { m_selectable->SetInteractable(true); }

    Ref<Selectable> m_selectable;
};

// Does only what its click is wired to: its own listener does nothing.
class LoadHomeScreenButton : public Button {
public:
    void ListenerEvent() {}

private:
    void Awake() override {
        Button::Awake();
        Clicked.Add(this, &LoadHomeScreenButton::ListenerEvent);
    }
};

} // namespace vx::game
