/*
 * Works out from the canvases' element list what can be seen and what a touch would reach. The
 * list runs from back to front, and the position in it decides what covers what. The queries read
 * the canvases anew at each call and keep nothing between frames. So a point from FindTarget holds
 * only for the moment it was found, and WhyPressMisses judges the same object and point again
 * later.
 */
#include "drive/Screen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Text.h"

namespace vx::game {
namespace {

constexpr float FAINTEST = 0.02f;

// Intersects the element's area with its clip and the screen. Without an overlap the result is
// inverted rather than empty: an area from 90 to 120 under a clip that ends at 80 has a width of
// -10, which IsVisible rejects.
Rect VisiblePart(const UiElement& element) {
    const Rect area = UiRect::WorldAreaOf(*element.object);
    return {glm::max(glm::max(area.min, element.clip.min), Vec2(0)),
            glm::min(glm::min(area.max, element.clip.max), Canvas::ScreenSize())};
}

bool IsVisible(const UiElement& element) {
    // An element in the world has to pass only this test; its size and place on the screen are not
    // looked at.
    if (element.tint.a < FAINTEST) return false;
    return element.root->IsInWorld() || glm::all(glm::greaterThan(VisiblePart(element).Size(), Vec2(1)));
}

// Empty where the element shows no text.
std::string LabelOf(const UiElement& element) {
    const Ref<Text> text = element.object->GetComponent<Text>();
    return text && text->IsEnabled() && text->ShownColor().a >= FAINTEST ? text->PlainText() : "";
}

// The control that the object is a part of, such as the button around a label; or else the object itself.
const GameObject& ControlOf(const GameObject& object) {
    const Ref<Selectable> control = object.GetComponentInParent<Selectable>();
    return control ? control->Object() : object;
}

// What would catch a touch at the point in the element's stead.
Ref<GameObject> CoverAt(const UiElement& element, const std::vector<UiElement>& elements, Vec2 point) {
    const Ref<GameObject> hit = World::Get<Canvases>().HitTest(point);
    // Both addresses lie in the same vector, so the greater one is further in front. `element`
    // must therefore be a reference into `elements`, never a copy.
    const bool inFront = hit && &*std::ranges::find(elements, hit.Get(), &UiElement::object) > &element;
    // A hit on another piece of the same control is no cover, since the touch still reaches that
    // control.
    return inFront && !hit->IsWithin(ControlOf(*element.object)) ? hit : nullptr;
}

Target TargetOf(const UiElement& element, const std::vector<UiElement>& elements) {
    const Vec2 point = VisiblePart(element).Center();
    return {element.object, point, CoverAt(element, elements, point)};
}

std::optional<Target> FindTargetThat(const std::function<bool(const UiElement&)>& matches) {
    const std::vector<UiElement> elements = World::Get<Canvases>().Elements();
    std::optional<Target> best;
    for (const UiElement& element : elements) {
        // Elements in the world are passed over here, so a text that VisibleTexts lists may still
        // not be found as a target.
        if (element.root->IsInWorld() || !matches(element) || !IsVisible(element)) continue;
        const Target target = TargetOf(element, elements);
        // A later element wins unless it would trade a free target for a covered one. With free A,
        // covered B and free C, from back to front, the result goes from A to C; if all are
        // covered, it is the last, with its cover.
        if (!best || best->coveredBy || !target.coveredBy) best = target;
    }
    return best;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiElement& element : World::Get<Canvases>().Elements()) {
        std::string label = LabelOf(element);
        if (!label.empty() && IsVisible(element)) texts.push_back(std::move(label));
    }
    return texts;
}

bool IsTextVisible(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> VisibleButtons() {
    std::vector<std::string> names;
    for (const UiElement& element : World::Get<Canvases>().Elements()) {
        const Ref<Button> button = element.object->GetComponent<Button>();
        if (button && button->IsEnabled() && IsVisible(element)) names.push_back(element.object->Name());
    }
    return names;
}

std::string WhyPressMisses(const GameObject& object, Vec2 point) {
    const std::vector<UiElement> elements = World::Get<Canvases>().Elements();
    const auto element = std::ranges::find(elements, &object, &UiElement::object);
    // The tests go from the object itself to what lies over it and then to what takes the press;
    // the first that fails gives the reason.
    if (element == elements.end() || !IsVisible(*element)) return "it is no longer visible";
    if (!VisiblePart(*element).Contains(point)) return "it moved from under the finger";
    if (const Ref<GameObject> cover = CoverAt(*element, elements, point))
        return fmt::format("it is covered by {}", cover->Path());

    const Ref<GameObject> taker = World::Get<Canvases>().PressTarget(point);
    // Either may contain the other: the taker can be the button around a label, or a piece inside
    // the object.
    if (!taker || !(object.IsWithin(*taker) || taker->IsWithin(object))) return "it takes no touches";
    const Ref<Selectable> control = taker->GetComponent<Selectable>();
    if (control && !control->IsInteractable()) return "it is not interactable";
    return {};
}

std::optional<Target> FindTarget(std::string_view nameOrLabel) {
    const auto isExactly = [&](const UiElement& element) {
        return element.object->Name() == nameOrLabel || LabelOf(element) == nameOrLabel;
    };
    const auto contains = [&](const UiElement& element) {
        return LabelOf(element).find(nameOrLabel) != std::string::npos;
    };
    // An exact match wins even when it is covered and a partial one is free: "Play" finds the
    // covered "Play", not "Play again" in front of it.
    const std::optional<Target> exact = FindTargetThat(isExactly);
    return exact ? exact : FindTargetThat(contains);
}

} // namespace vx::game
