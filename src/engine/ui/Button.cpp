/*
 * Handles presses and clicks on controls and the springy look of a button. Pointer events set
 * m_held and m_releaseTime, and Depth turns these into one number that both the tint and the drawn
 * scale follow. Nothing is updated per frame: the spring is computed from the real time since
 * release whenever it is asked for.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace vx {
namespace {

constexpr Color PRESSED_TINT{0.86f, 0.86f, 0.9f};
constexpr float SPRING_SECONDS = 0.22f;

} // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::m_interactable)
        .Field("disabledTint", &Selectable::m_disabledTint)
        .Field("onPress", &Selectable::Pressed)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    for (const GameObject* object = &Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        // One enabled group that is not interactable, on the object or any ancestor, overrules the
        // control's own setting.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return m_interactable;
}

Color Selectable::Tint() const { return IsInteractable() ? Color{} : m_disabledTint; }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Pressed();
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::Clicked).Field("pressScale", &Button::m_pressScale);
}

// 1 under a finger; after that it swings a little past 0 and settles.
float Button::Depth() const {
    if (m_held) return 1;
    if (!m_releaseTime) return 0;
    const float progress = Clamp01(static_cast<float>(Time::RealNow() - *m_releaseTime) / SPRING_SECONDS);
    // Halfway through, this is 0.5 * cos(0.75 * PI), about -0.35, so a press scale of 0.9 draws at
    // about 1.035.
    return (1 - progress) * std::cos(progress * 1.5f * PI);
}

Color Button::Tint() const { return Selectable::Tint() * Lerp(Color{}, PRESSED_TINT, Depth()); }

float Button::DrawnScale() const { return 1 + (m_pressScale - 1) * Depth(); }

void Button::OnPointerDown(const PointerEvent& event) {
    m_held = IsInteractable();
    Selectable::OnPointerDown(event);
}

void Button::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press starts no spring.
    if (std::exchange(m_held, false)) m_releaseTime = Time::RealNow();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Clicked();
}

void Button::OnDisable() {
    m_held = false;
    m_releaseTime.reset();
}

} // namespace vx
