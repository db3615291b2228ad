#include "engine/ui/LayoutPass.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace vx {
namespace {

// Sizes that follow their content travel up one level with each round.
constexpr int MAX_ROUNDS = 6;
// Around a label that grows, for its outline and descenders; a fraction of the font size.
const Vec2 TEXT_CLEARANCE{0.15f, 0.5f};

bool GrowToText(UiRect& rect, const Text& text) {
    const TextLayout& layout = text.Layout();
    const int axis = text.Grows() == Grow::Width ? 0 : 1;
    return rect.SetLength(axis, layout.extent[axis] + TEXT_CLEARANCE[axis] * layout.fontSize);
}

} // namespace

void LayoutPass::Run(GameObject& object, const Rect& frame, Search search) {
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        LayoutPass pass(search);
        pass.Visit(object, frame);
        if (!pass.m_resized) return;
    }
}

void LayoutPass::Visit(GameObject& object, const Rect& frame) {
    Rect area = frame;
    if (UiRect* const rect = object.GetComponent<UiRect>()) {
        const Text* const text = object.GetComponent<Text>();
        if (text && text->Grows() != Grow::None) m_resized |= GrowToText(*rect, *text);
        rect->Place(frame);
        area = rect->AreaIn(frame);
    }

    LayoutGroup* const group = object.GetComponent<LayoutGroup>();
    if (group && group->IsEnabled()) m_resized |= group->Arrange(area);
    for (GameObject& child : object.ChildObjects()) {
        if (!child.IsActiveSelf() && m_search == Search::Active) continue;
        const UiRect* const rect = group ? child.GetComponent<UiRect>().Get() : nullptr;
        Visit(child, rect && group->Holds(*rect) ? rect->m_slot : area);
    }
}

} // namespace vx
