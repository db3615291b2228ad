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

// A floating child is laid out from its group too: that it floats may be what changed.
GameObject* GroupAbove(const GameObject& object) {
    GameObject* const parent = object.Parent();
    const Ref<LayoutGroup> group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? parent : nullptr;
}

} // namespace

void LayoutPass::Run(GameObject& object, const Rect& frame, Search search) {
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        LayoutPass pass(search);
        pass.Visit(object, frame);
        if (!pass.m_resized) return;
    }
}

GameObject* LayoutPass::LayOutAround(GameObject& object, Search search) {
    GameObject* const group = GroupAbove(object);
    GameObject& top = group ? *group : object;
    const Ref<UiRect> rect = top.GetComponent<UiRect>();
    const Vec2 size = rect ? rect->m_size : Vec2();
    Run(top, rect ? rect->Frame() : UiRect::FrameOf(top), search);
    return rect && rect->m_size != size ? GroupAbove(top) : nullptr;
}

void LayoutPass::Visit(GameObject& object, const Rect& frame) {
    Rect area = frame;
    UiRect* const rect = object.GetComponent<UiRect>();
    Text* const text = object.GetComponent<Text>();
    if (text) text->KeepSizing();
    if (rect) {
        if (text && text->Grows() != Grow::None) m_resized |= GrowToText(*rect, *text);
        rect->Place(frame);
        area = rect->AreaIn(frame);
    }

    LayoutGroup* const group = object.GetComponent<LayoutGroup>();
    if (group && group->IsEnabled()) {
        m_resized |= group->Arrange(area);
        group->m_arrangedBy = group->CurrentSettings();
    }
    if (rect) rect->KeepInputs();
    for (GameObject& child : object.ChildObjects()) {
        if (!child.IsActiveSelf() && m_search == Search::Active) continue;
        const UiRect* const childRect = group ? child.GetComponent<UiRect>().Get() : nullptr;
        Visit(child, childRect && group->Holds(*childRect) ? childRect->m_slot : area);
    }
}

void LayoutWatch::LayOutChanges() {
    FindChanges();
    LayOutMarked();
    // Only now, so that one laid out anew this frame took its move in against its new frame, as it would have.
    for (UiRect* rect : std::exchange(m_moved, {})) {
        if (rect->IsOffItsPlace()) rect->PlaceAt(rect->m_origin);
    }
}

void LayoutWatch::FindChanges() {
    for (UiRect* rect : m_rects) {
        if (rect->InputsChanged()) {
            Mark(rect->Object());
            if (GameObject* const before = rect->m_laidOutIn) Mark(*before);
        } else if (rect->IsOffItsPlace()) {
            m_moved.push_back(rect);
        }
    }
    for (LayoutGroup* group : m_groups) {
        if (group->CurrentSettings() != group->m_arrangedBy) Mark(group->Object());
    }
    for (Text* text : m_texts) {
        if (text->SizingChanged()) Mark(text->Object());
    }
}

void LayoutWatch::LayOutMarked() {
    for (int round = 0; round < MAX_ROUNDS && !m_marked.empty(); ++round) {
        std::vector<Ref<GameObject>> marked = std::exchange(m_marked, {});
        std::ranges::sort(marked, {}, [](const Ref<GameObject>& object) { return object.Get(); });
        const auto [first, last] = std::ranges::unique(marked);
        marked.erase(first, last);
        for (const Ref<GameObject>& object : marked) {
            if (!object || !object->IsActive()) continue; // laid out when it comes back
            if (GameObject* const next = LayoutPass::LayOutAround(*object, Search::Active)) Mark(*next);
        }
    }
    m_marked.clear();
}

} // namespace vx
