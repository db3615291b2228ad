/*
 * Works out where a rectangle lies from its anchor, size, margin and pivot, and moves its object
 * there. The frame is a group's slot, the parent's area or a root canvas's surroundings; SpanIn
 * finds the anchored part of it, from which come the area around the pivot and the origin that the
 * position is added to. PlaceAt remembers where it put the object, so a later difference counts as
 * a move by other code and is taken over into the position.
 */
#include "engine/ui/UiRect.h"

#include "engine/base/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutPass.h"

namespace vx {
namespace {

// Min corner, then max, with y up. "top-stretch" differs in x only, so it stretches sideways and
// stays pinned to the top edge.
const std::map<std::string_view, Anchor> NAMED_ANCHORS{
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

// Two numbers stand for four by repeating, and so does one.
Vec4 ReadFourNumbers(const Node& node, Reader& reader) {
    // A margin of [30, 0] becomes 30 left and right, 0 top and bottom; an anchor of [0.5, 1] gets
    // the same point for min and max.
    if (!node.IsList() || node.Items().size() != 2) return ReadValue<Vec4>(node, reader);
    const auto pair = ReadValue<Vec2>(node, reader);
    return {pair, pair};
}

Ref<LayoutGroup> GroupHolding(const UiRect& rect) {
    const Ref<GameObject> parent = rect.Object().Parent();
    const Ref<LayoutGroup> group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    return group && group->Holds(rect) ? group : nullptr;
}

} // namespace

void Codec<Anchor>::Read(Anchor& anchor, const Node& node, Reader& reader) {
    if (node.IsText()) {
        const auto named = NAMED_ANCHORS.find(node.Text());
        if (named == NAMED_ANCHORS.end()) node.Fail("not the name of an anchor");
        anchor = named->second;
    } else {
        const Vec4 corners = ReadFourNumbers(node, reader);
        anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Codec<Insets>::Read(Insets& insets, const Node& node, Reader& reader) {
    const Vec4 sides = ReadFourNumbers(node, reader);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    type.Field("anchor", &UiRect::m_anchor)
        .Field("pos", &UiRect::m_position)
        .Field("size", &UiRect::m_size)
        .Field("margin", &UiRect::m_margin)
        .Field("pivot", &UiRect::m_pivot)
        .Field("floating", &UiRect::m_floating);
}

Rect UiRect::AreaOf(const GameObject& object) {
    const Ref<UiRect> rect = object.GetComponent<UiRect>();
    return rect ? rect->Area() : FrameOf(object);
}

// AreaOf and this call each other up the tree until a root canvas ends the climb, or a group's
// slot does. Without either, the topmost object gets a default Rect.
Rect UiRect::FrameOf(const GameObject& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->IsRoot()) return canvas->Surroundings();
    return object.Parent() ? AreaOf(*object.Parent()) : Rect{};
}

Rect UiRect::WorldAreaOf(const GameObject& object) {
    const Rect area = AreaOf(object);
    // Starts inside out, so that the first corner sets both ends. All four corners count, as a
    // turned object can have its extremes at any of them.
    Rect box{Vec2(UNLIMITED), Vec2(-UNLIMITED)};
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 point = object.ToWorld({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Rect UiRect::Area() const { return AreaIn(Frame()); }

Vec2 UiRect::AnchoredPosition() const {
    return WasMoved() ? Vec2(Object().LocalPosition()) - OriginIn(Frame()) : m_position;
}

// Against the frame it was last laid out in, unless its own inputs changed since: finding the frame again climbs to
// the root. Should a change above have moved that frame this frame, the frame's layout places it anew, as it does every
// rectangle there.
void UiRect::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    // Makes the object count as unmoved. Otherwise PlaceAt would take its present place for a move
    // and overwrite the position just given.
    m_placedAt = Object().LocalPosition();
    if (m_placed && !InputsChanged()) {
        PlaceAt(m_origin);
    } else {
        Place(Frame());
    }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchor changes, because a moved object's position is measured from the old
    // origin. The offset is then kept from the new anchor.
    const Vec2 position = AnchoredPosition();
    m_anchor = {min, max};
    SetAnchoredPosition(position);
}

// Unset, it follows the anchor: "top-stretch" gives (0.5, 1), the middle of the stretched axis and
// the edge on the other.
Vec2 UiRect::Pivot() const { return m_pivot.value_or(Vec2(DefaultPivot(0), DefaultPivot(1))); }

void UiRect::LayOut() {
    if (GameObject* const next = LayoutPass::LayOutAround(Object(), Search::IncludeInactive)) {
        World::Get<LayoutWatch>().Mark(*next);
    }
}

// Game code reads positions as it wakes and is enabled, long before the frame's layout.
void UiRect::Awake() {
    if (!m_placed) LayOut();
}

void UiRect::OnEnable() {
    LayOut();
    World::Get<LayoutWatch>().Watch(*this);
}

// A group there closes the gap.
void UiRect::OnDisable() {
    World::Get<LayoutWatch>().Unwatch(*this);
    if (const Ref<GameObject> parent = Object().Parent()) World::Get<LayoutWatch>().Mark(*parent);
}

// A new position does not count here; IsOffItsPlace finds that. A new parent does, though it is
// kept outside Inputs.
bool UiRect::InputsChanged() const {
    const Inputs& was = m_laidOutWith;
    const Insets& margin = was.margin;
    return m_size != was.size || m_anchor != was.anchor || m_pivot != was.pivot || m_floating != was.floating ||
           m_margin.left != margin.left || m_margin.top != margin.top || m_margin.right != margin.right ||
           m_margin.bottom != margin.bottom || Object().IsBeingDestroyed() != was.leaving ||
           Object().Parent().Get() != m_laidOutIn.Get();
}

void UiRect::KeepInputs() {
    // In the order of the members of Inputs. A member added there must be compared in
    // InputsChanged too, or its changes go unnoticed.
    m_laidOutWith = {m_anchor, m_size, m_margin, m_pivot, m_floating, Object().IsBeingDestroyed()};
    m_laidOutIn = Object().Parent();
}

Rect UiRect::Frame() const { return GroupHolding(*this) ? m_slot : FrameOf(Object()); }

Rect UiRect::SpanIn(const Rect& frame) const {
    Rect span{glm::mix(frame.min, frame.max, m_anchor.min), glm::mix(frame.min, frame.max, m_anchor.max)};
    const Rect inner = m_margin.Shrink(span);
    for (const int axis : {0, 1}) {
        // A pinned axis stays a single point and ignores the margin. On a stretched one, margins
        // wider than the frame give a length of zero, not a negative one.
        if (!m_anchor.Stretches(axis)) continue;
        span.min[axis] = inner.min[axis];
        span.max[axis] = std::max(inner.min[axis], inner.max[axis]);
    }
    return span;
}

Rect UiRect::AreaIn(const Rect& frame) const {
    const Vec2 span = SpanIn(frame).Size();
    const Vec2 size{m_anchor.Stretches(0) ? span.x : m_size.x, m_anchor.Stretches(1) ? span.y : m_size.y};
    // In its own space the pivot is zero: a size of 300 by 110 with pivot (0, 1) runs from (0,
    // -110) to (300, 0).
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

Vec2 UiRect::OriginIn(const Rect& frame) const {
    const Rect span = SpanIn(frame);
    return span.min + span.Size() * Pivot();
}

void UiRect::PlaceAt(Vec2 origin) {
    const Vec3 current = Object().LocalPosition();
    // Must come before m_placedAt is overwritten. With the origin at (0, 600), an object placed at
    // (40, 560) and since moved to (50, 560) gets the position (50, -40) and stays where it was
    // put.
    if (WasMoved()) m_position = Vec2(current) - origin;
    m_origin = origin;
    m_placedAt = origin + m_position;
    m_placed = true;
    if (WasMoved()) Object().SetLocalPosition({m_placedAt, current.z});
}

} // namespace vx
