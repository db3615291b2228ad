/*
 * Divides a group's padded area into slots and stores each in its child, for the layout pass to
 * use as the child's frame. Arrange gathers the children, asks the virtual Slots for a run
 * measured right and down, then justifies it and turns it into the upward y of rectangles. Slots
 * must return one slot for each child in the same order, as the two are matched by index.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/base/Describe.h"
#include "engine/ui/LayoutPass.h"

namespace vx {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("spacing", &LayoutGroup::m_spacing)
        .Field("padding", &LayoutGroup::m_padding)
        .Field("justify", &LayoutGroup::m_justify)
        .Field("fit", &LayoutGroup::m_fit);
}

// Switched on or off, it gives its children slots or leaves them their parent's area.
void LayoutGroup::OnEnable() {
    World::Get<LayoutWatch>().Watch(*this);
    World::Get<LayoutWatch>().Mark(Object());
}

void LayoutGroup::OnDisable() {
    World::Get<LayoutWatch>().Unwatch(*this);
    World::Get<LayoutWatch>().Mark(Object());
}

bool LayoutGroup::Arrange(const Rect& area) {
    std::vector<UiRect*> children;
    for (const GameObject& child : Object().ChildObjects()) {
        UiRect* const rect = child.GetComponent<UiRect>();
        // Children left out here take no slot and leave no gap.
        if (rect && child.IsActiveSelf() && !child.IsBeingDestroyed() && Holds(*rect)) children.push_back(rect);
    }

    const Rect inner = m_padding.Shrink(area);
    const std::vector<Rect> slots = Slots(children, inner.Size());
    // The far edge of the last slot is the length of the run, so Slots must end with the one that
    // reaches furthest.
    const float length = slots.empty() ? 0 : slots.back().max[m_axis];
    Vec2 start;
    // Depends on the order of Justify: with 200 to spare, Start, Center and End begin at 0, 100
    // and 200.
    start[m_axis] = (inner.Size()[m_axis] - length) * static_cast<float>(m_justify) / 2;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Rect slot{start + slots[i].min, start + slots[i].max};
        children[i]->m_slot = {{inner.min.x + slot.min.x, inner.max.y - slot.max.y},
                               {inner.min.x + slot.max.x, inner.max.y - slot.min.y}};
    }

    const Ref<UiRect> own = m_fit ? GetComponent<UiRect>() : nullptr;
    // A changed length makes the layout pass go round again, since these slots were cut from the
    // old area.
    return own && own->SetLength(m_axis, length + m_padding.Total()[m_axis]);
}

std::vector<Rect> LayoutGroup::Slots(std::span<UiRect* const> children, Vec2 room) const {
    const auto stretches = [&](const UiRect* child) { return child->m_anchor.Stretches(m_axis); };
    // One spacing is added up front because the loop takes one for each child, though gaps are one
    // fewer. In a room of 500 with spacing 10, two children of 100 leave 280 for a third that
    // stretches.
    float spare = room[m_axis] + m_spacing[m_axis];
    for (const UiRect* child : children) spare -= m_spacing[m_axis] + (stretches(child) ? 0 : child->m_size[m_axis]);
    const auto sharers = static_cast<float>(std::ranges::count_if(children, stretches));

    std::vector<Rect> slots;
    Vec2 corner;
    for (const UiRect* child : children) {
        Vec2 size = room;
        // Children too long for the room leave the stretching ones a length of zero, not a
        // negative one.
        size[m_axis] = stretches(child) ? std::max(spare, 0.0f) / sharers : child->m_size[m_axis];
        slots.push_back({corner, corner + size});
        corner[m_axis] += size[m_axis] + m_spacing[m_axis];
    }
    return slots;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>().Field("cellSize", &GridLayout::m_cellSize).Field("columns", &GridLayout::m_columns);
}

std::vector<Rect> GridLayout::Slots(std::span<UiRect* const> children, Vec2 room) const {
    const Vec2 pitch = m_cellSize + m_spacing;
    // The last column needs no spacing after it, so one is added to the room: 620 holds three
    // cells of 200 spaced by 10, as 630 / 210 is 3.
    const int columns = m_columns > 0 ? m_columns : std::max(1, static_cast<int>((room.x + m_spacing.x) / pitch.x));
    const float left = (room.x + m_spacing.x - static_cast<float>(columns) * pitch.x) / 2;

    std::vector<Rect> slots;
    for (int i = 0; i < std::ssize(children); ++i) {
        // Fills row by row: with three columns, child 4 lands in column 1 of row 1.
        const Vec2 corner = Vec2(left, 0) + Vec2(i % columns, i / columns) * pitch;
        slots.push_back({corner, corner + m_cellSize});
    }
    return slots;
}

} // namespace vx
