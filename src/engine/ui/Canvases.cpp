/*
 * Flattens the object trees of the root canvases into one list, back to front, and both draws and
 * hit-tests from it. Collect hands order, tint, clip and press scale down each tree, and Elements
 * sorts the outcome. Paint walks the list forwards and HitTest backwards, so what is drawn last is
 * touched first. The list is built anew for each call, so nothing in it outlives a change of the
 * hierarchy.
 */
#include "engine/ui/Canvases.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiRect.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

template <class T> const T* Enabled(const GameObject& object) {
    const T* const component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// The element comes by value: what an object changes reaches its own subtree but not its siblings.
// A disabled canvas drops its whole subtree, while a disabled group, control or mask merely has no
// effect.
void Collect(GameObject& object, UiElement element, std::vector<UiElement>& elements) {
    element.object = &object;
    if (const Canvas* const canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        element.order += canvas->SortingOrder();
    }
    if (&object == &element.root->Object() || object.GetComponent<UiRect>()) element.area = UiRect::AreaOf(object);
    if (const auto* const group = Enabled<CanvasGroup>(object)) {
        element.tint.a *= Clamp01(group->Alpha());
        element.catchesTouches &= group->CatchesTouches();
    }
    if (const auto* const control = Enabled<Selectable>(object)) {
        const Vec3 center = object.ToWorld({element.area.Center(), 0});
        element.tint = element.tint * control->Tint();
        // Shrinks the control about its own centre, inside whatever scale it inherits. With centre
        // 100, scale 0.9 and nothing inherited, the shift is 10, and 100 * 0.9 + 10 leaves the
        // centre at 100. The shift needs the inherited scale, so it comes before the scale is
        // updated.
        element.drawnShift += center * element.drawnScale * (1 - control->DrawnScale());
        element.drawnScale *= control->DrawnScale();
    }
    elements.push_back(element);

    // Follows the push, so a mask cuts what is below it but not its own graphic. Nested masks
    // intersect, so a clip can only narrow.
    if (Enabled<Mask>(object) && !element.root->IsInWorld()) {
        const Rect window = UiRect::WorldAreaOf(object);
        element.clip = {glm::max(element.clip.min, window.min), glm::min(element.clip.max, window.max)};
    }
    for (GameObject& child : object.ChildObjects()) {
        if (child.IsActive()) Collect(child, element, elements);
    }
}

bool Covers(const UiElement& element, Vec2 point) {
    // Seen flat, so that a card turning about its upright axis is touched where it shows.
    const Mat4& matrix = element.object->Matrix();
    const glm::mat2 flat(matrix);
    // An object scaled to nothing or seen edge-on has no inverse to bring the point into its
    // space. The clip is compared in world units, the area in the object's own.
    if (std::abs(glm::determinant(flat)) < 1e-6f || !element.clip.Contains(point)) return false;
    return element.area.Contains(glm::inverse(flat) * (point - Vec2(matrix[3])));
}

bool IsTouchable(const GameObject& object) {
    const auto* const graphic = Enabled<Graphic>(object);
    return (graphic && graphic->CatchesTouches()) || !PointerHandlersOn(object).empty();
}

// From the world into clip space; nothing for a canvas in the world while no camera looks.
std::optional<Mat4> ProjectionOf(const Canvas& canvas) {
    if (!canvas.IsInWorld()) {
        // Maps 0 to the screen size onto -1 to 1: on a width of 1080, x = 540 becomes 0. Depth is
        // flattened to zero.
        return glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), {2.0f / Canvas::ScreenSize(), 0});
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    if (!canvas.FacesCamera()) return camera->ViewProjection();
    const Vec3 pivot = canvas.Object().Position();
    // Undoes the canvas's own rotation and applies the camera's, about the pivot so that the
    // canvas stays in place.
    const Mat4 turn = glm::mat4_cast(camera->Object().Rotation() * glm::inverse(canvas.Object().Rotation()));
    return glm::translate(glm::translate(camera->ViewProjection(), pivot) * turn, -pivot);
}

} // namespace

Canvases::Canvases() {
    World::Get<Input>(); // first, so that each frame's touches are in before they are routed
    World::On(Phase::Input).Add(this, [this] { m_router.Route(); });
    World::On(Phase::Layout).Add(this, &Canvases::LayOut);
    if (Renderer* const renderer = Renderer::Find()) {
        renderer->PaintInScene.Add(this, [this] { Paint(true); });
        renderer->PaintOverlay.Add(this, [this] { Paint(false); });
    }
}

std::vector<UiElement> Canvases::Elements(const std::function<bool(const Canvas&)>& wanted) const {
    std::vector<UiElement> elements;
    for (const Canvas* canvas : m_canvases) {
        // Nested canvases are skipped here because Collect reaches them from their root; they
        // would be listed twice otherwise.
        if (canvas->IsRoot() && (!wanted || wanted(*canvas))) Collect(canvas->Object(), {.root = canvas}, elements);
    }
    // False sorts before true, which puts canvases in the world first. Orders add up down the
    // tree, so a part with order 2 under a root with 5 sorts at 7, above another root with 6. The
    // sort must be stable: equal orders keep the tree order, parents before children.
    std::ranges::stable_sort(
        elements, {}, [](const UiElement& element) { return std::pair(!element.root->IsInWorld(), element.order); });
    return elements;
}

Ref<GameObject> Canvases::HitTest(Vec2 point) const {
    const std::vector<UiElement> elements = Elements([](const Canvas& root) { return !root.IsInWorld(); });
    const auto hit = std::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& element) {
        return element.catchesTouches && Covers(element, point) && IsTouchable(*element.object);
    });
    return hit == elements.rend() ? nullptr : hit->object;
}

Ref<GameObject> Canvases::PressTarget(Vec2 point) const {
    Ref<GameObject> object = HitTest(point);
    while (object && PointerHandlersOn(*object).empty()) object = object->Parent();
    return object;
}

void Canvases::LayOut() {
    LayoutWatch& watch = World::Get<LayoutWatch>();
    const Vec2 screen = Canvas::ScreenSize();
    // Root rectangles anchor in the screen, so a new size marks them, ahead of the call that lays
    // out what is marked.
    if (std::exchange(m_laidOutFor, screen) != screen) {
        for (const Canvas* canvas : m_canvases) {
            if (canvas->IsRoot()) watch.Mark(canvas->Object());
        }
    }
    watch.LayOutChanges();
}

// A canvas with a fixed place in the world is part of the scene. One that faces the camera is a label, which nothing
// hides.
void Canvases::Paint(bool inScene) {
    OverlayPainter& painter = World::Get<OverlayPainter>();
    const Canvas* root = nullptr;
    std::optional<Mat4> projection;
    const auto isDrawnNow = [inScene](const Canvas& canvas) {
        return (canvas.IsInWorld() && !canvas.FacesCamera()) == inScene;
    };
    for (const UiElement& element : Elements(isDrawnNow)) {
        const auto* const graphic = Enabled<Graphic>(*element.object);
        if (!graphic || graphic->ShownColor().a * element.tint.a <= 0) continue;
        // Elements of one root mostly follow each other, so the projection is worked out only when
        // the root changes. An empty one skips elements until the next root.
        if (std::exchange(root, element.root) != element.root) projection = ProjectionOf(*root);
        if (!projection) continue;
        Guarded(*graphic, [&] {
            Brush brush(painter, element, *projection);
            brush.SetColor(graphic->ShownColor());
            if (brush.CanShow()) graphic->Paint(brush, element.area);
        });
    }
}

} // namespace vx
