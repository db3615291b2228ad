/*
 * Fixes how many pixels a canvas unit takes on the screen, and enrols enabled canvases for
 * drawing, touches and layout.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/LayoutPass.h"

namespace vx {
namespace {

const Vec2 SMALLEST_SCREEN{1080, 1920};

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("inWorld", &Canvas::m_inWorld)
        .Field("facesCamera", &Canvas::m_facesCamera);
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio wins, so that neither direction falls short: a 1080 x 2400 window gives
    // ratios 1 and 1.25, hence one pixel per unit and a canvas of 1080 x 2400. Raising the size to
    // at least 1 keeps the result above zero, since ScreenSize divides by it.
    const Vec2 ratio = glm::max(Device::Current().screenSize, Vec2(1)) / SMALLEST_SCREEN;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() { return Device::Current().screenSize / PixelsPerUnit(); }

bool Canvas::IsRoot() const { return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>(); }

// One added to an object makes its tree anchor in the screen.
void Canvas::OnEnable() {
    World::Get<Canvases>().Add(*this);
    World::Get<LayoutWatch>().Mark(Object());
}

void Canvas::OnDisable() { World::Get<Canvases>().Remove(*this); }

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("catchesTouches", &CanvasGroup::m_catchesTouches)
        .Method("SetAlpha", &CanvasGroup::SetAlpha);
}

} // namespace vx
