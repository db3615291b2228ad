/*
 * Scrolls a content rectangle by an offset and a speed, and covers long lists with a few reused
 * cells. Pointer events move the offset and record the distance dragged. LateUpdate then measures
 * the finger's speed, glides to a goal or coasts, and writes the offset to the content.
 * RecyclingList takes that step first and then matches its cells to the items in the window, so
 * the cells follow the offset of the same frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

// Rates are per second: what remains of a speed or a distance after t seconds is exp(-rate * t).
constexpr float COASTING_RATE = 2.5f;
constexpr float GLIDING_RATE = 12;
constexpr float OVERSHOOT_BRAKING_RATE = 30;
constexpr float SPEED_SMOOTHING_RATE = 20;
constexpr float RESTING_SPEED = 10;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float GIVE_BEYOND_ENDS = 0.35f;
// A fling snaps to what it would reach in this time.
constexpr float SNAP_LOOKAHEAD_SECONDS = 0.12f;

// Two half frames leave as much as one whole frame, so the motion does not depend on the frame
// rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::m_content)
        .Field("horizontal", &ScrollView::m_horizontal)
        .Method("ScrollToStart", &ScrollView::ScrollToStart);
}

// Zero when the content is shorter than the window.
float ScrollView::MaxOffset() const { return std::max(0.0f, m_content->Size()[Axis()] - Window()); }

void ScrollView::SetOffset(float offset) {
    m_offset = std::clamp(offset, 0.0f, MaxOffset());
    m_velocity = 0;
    m_goal.reset();
    MoveContent();
}

void ScrollView::OnPointerDown(const PointerEvent&) { m_velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_finger = event.finger;
    m_velocity = 0;
    m_goal.reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_finger != event.finger) return;
    const float step = m_horizontal ? -event.delta.x : event.delta.y;
    // The range stretches to the present offset, so dragging back from beyond an end meets no
    // resistance. At offset 10, a step of -30 gives 0 here, and then 35% of the remaining -20, so
    // it reaches -7.
    const float unresisted = std::clamp(m_offset + step, std::min(m_offset, 0.0f), std::max(m_offset, MaxOffset()));
    const float reached = Lerp(unresisted, m_offset + step, GIVE_BEYOND_ENDS);
    // Summed, as several drag events may come before LateUpdate turns them into a speed.
    m_draggedThisFrame += reached - std::exchange(m_offset, reached);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_finger != event.finger) return;
    m_finger.reset();
    // Without a snap offset the goal stays empty, and LateUpdate coasts on the speed kept from the
    // drag.
    m_goal = SnapOffset(m_offset + m_velocity * SNAP_LOOKAHEAD_SECONDS);
}

void ScrollView::OnDisable() {
    m_finger.reset();
    m_velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) return;
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    if (m_finger) {
        // A finger held still adds zero distance, so its speed dies away and letting go then
        // flings nothing.
        m_velocity = Lerp(dragged / seconds, m_velocity, Remaining(SPEED_SMOOTHING_RATE, seconds));
    } else if (m_goal) {
        Glide(seconds);
    } else {
        Coast(seconds);
    }
    MoveContent();
}

void ScrollView::Glide(float seconds) {
    // Clamped every frame, because the goal may lie outside the range and the content's length may
    // change during the glide.
    const float goal = std::clamp(*m_goal, 0.0f, MaxOffset());
    m_velocity = 0;
    m_offset = Lerp(goal, m_offset, Remaining(GLIDING_RATE, seconds));
    if (std::abs(goal - m_offset) > RESTING_DISTANCE) return;
    // Lands exactly on the goal and clears it before Settled, so a listener can start another
    // glide.
    SetOffset(goal);
    Settled();
}

void ScrollView::Coast(float seconds) {
    m_offset += m_velocity * seconds;
    const float inside = std::clamp(m_offset, 0.0f, MaxOffset());
    // Beyond an end the speed is braked harder while the offset is pulled back; inside, the pull
    // below has no effect.
    m_velocity *= Remaining(inside == m_offset ? COASTING_RATE : OVERSHOOT_BRAKING_RATE, seconds);
    m_offset = Lerp(inside, m_offset, Remaining(GLIDING_RATE, seconds));
    if (std::abs(m_velocity) >= RESTING_SPEED) return;
    m_velocity = 0;
    // Leaves the last stretch to Glide. Content already at rest gets no goal, and so raises no
    // Settled.
    if (const float rest = SnapOffset(inside).value_or(inside); rest != m_offset) m_goal = rest;
}

void ScrollView::MoveContent() {
    Vec2 position = m_content->AnchoredPosition();
    // The content moves left, or up, as the offset grows.
    position[Axis()] = m_horizontal ? -m_offset : m_offset;
    m_content->SetAnchoredPosition(position);
}

void RecyclingList::Describe(TypeBuilder<RecyclingList>& type) {
    type.Base<ScrollView>()
        .Field("item", &RecyclingList::m_item)
        .Field("cellSize", &RecyclingList::m_cellSize)
        .Field("spacing", &RecyclingList::m_spacing)
        .Field("padding", &RecyclingList::m_padding)
        .Field("lanes", &RecyclingList::m_lanes)
        .Field("snap", &RecyclingList::m_snap);
}

void RecyclingList::SetItemCount(int count) {
    m_itemCount = count;
    // Cells without an item count as free, so every visible one is taken and filled again.
    for (Cell& cell : m_cells) cell.item.reset();
    ShowVisibleItems();
}

int RecyclingList::MiddleItem() const { return m_itemCount > 0 ? LineAtMiddle(Offset()) * Lanes() : -1; }

Ref<GameObject> RecyclingList::CellOf(int index) const {
    const auto cell = std::ranges::find(m_cells, index, &Cell::item);
    return cell == m_cells.end() ? nullptr : cell->object;
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    ShowVisibleItems();
}

std::optional<float> RecyclingList::SnapOffset(float offset) const {
    if (!m_snap || m_itemCount == 0) return std::nullopt;
    return std::clamp(OffsetOf(LineAtMiddle(offset) * Lanes()), 0.0f, MaxOffset());
}

int RecyclingList::Lanes() const {
    if (m_lanes > 0) return m_lanes;
    const int across = 1 - Axis();
    const float room = UiRect::AreaOf(Object()).Size()[across] - 2 * m_padding + m_spacing[across];
    // A row has one gap fewer than cells, hence the spacing added to the room. With room for 1000,
    // cells of 200 and gaps of 10, 1010 / 210 gives 4 lanes. It is at least 1, as other methods
    // divide by it.
    return std::max(1, static_cast<int>(room / (m_cellSize[across] + m_spacing[across])));
}

// Rounds up: 10 items in 4 lanes make 3 lines.
int RecyclingList::LineCount() const { return (m_itemCount + Lanes() - 1) / Lanes(); }

// The room before the first line and after the last; with snapping, enough to bring them to the middle.
float RecyclingList::Lead() const { return m_snap ? (Window() - m_cellSize[Axis()]) / 2 : m_padding; }

int RecyclingList::LineAtMiddle(float offset) const {
    // Needs at least one item, or the upper bound would fall below the lower; both callers check
    // first.
    return std::clamp(RoundToInt((offset - OffsetOf(0)) / Pitch()), 0, LineCount() - 1);
}

// The offset that brings the item's line to the middle of the window. It may lie outside the
// scrolling range, so whatever uses it to scroll clamps it.
float RecyclingList::OffsetOf(int index) const {
    const int line = index / Lanes();
    return Lead() + static_cast<float>(line) * Pitch() + (m_cellSize[Axis()] - Window()) / 2;
}

void RecyclingList::ShowVisibleItems() {
    // The last line has no gap after it. Three lines of 200 with gaps of 10 and a lead of 20 make
    // 40 + 630 - 10 = 660.
    ContentRect()->SetLength(Axis(), 2 * Lead() + static_cast<float>(LineCount()) * Pitch() - m_spacing[Axis()]);
    const auto lineAt = [&](float distance) { return static_cast<int>(std::floor((distance - Lead()) / Pitch())); };
    const int first = std::max(0, lineAt(Offset()) * Lanes());
    const int end = std::min(m_itemCount, (lineAt(Offset() + Window()) + 1) * Lanes());

    // Cells out of sight are freed before any is taken, so they are reused before new ones are
    // made.
    for (Cell& cell : m_cells) {
        if (cell.item && (*cell.item < first || *cell.item >= end)) cell.item.reset();
    }
    for (int index = first; index < end; ++index) {
        const Ref<GameObject> shown = CellOf(index);
        GameObject& cell = shown ? *shown : TakeCell(index);
        PlaceCell(cell, index);
        if (!shown) FillCell(cell, index);
    }
    // Switched off last, so a cell that passes from one item to another stays active throughout.
    for (const Cell& cell : m_cells) {
        if (!cell.item) cell.object->SetActive(false);
    }
}

GameObject& RecyclingList::TakeCell(int index) {
    auto cell = std::ranges::find_if(m_cells, [](const Cell& candidate) { return !candidate.item; });
    // The pool grows only when no cell is free. Inserting can move the cells, so the iterator is
    // renewed from the result.
    if (cell == m_cells.end()) cell = m_cells.insert(cell, {Instantiate(*m_item, &ContentRect()->Object())});
    cell->item = index;
    cell->object->SetActive(true);
    return *cell->object;
}

void RecyclingList::PlaceCell(GameObject& cell, int index) const {
    const int across = 1 - Axis();
    const int line = index / Lanes();
    const int lane = index % Lanes();
    Vec2 distance; // right and down
    distance[Axis()] = Lead() + static_cast<float>(line) * Pitch() + m_cellSize[Axis()] / 2;
    // Lanes lie evenly about the middle: three of them at -1, 0 and 1 steps, two at -0.5 and 0.5.
    distance[across] = static_cast<float>(2 * lane + 1 - Lanes()) / 2 * (m_cellSize[across] + m_spacing[across]);

    const Vec2 start = IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    UiRect& rect = *cell.GetComponent<UiRect>();
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(m_cellSize);
    rect.SetAnchors(start, start);
    rect.SetAnchoredPosition({distance.x, -distance.y});
}

} // namespace vx
