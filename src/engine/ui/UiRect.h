#pragma once

#include "engine/base/Codec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vx {

// The part of its parent that a rectangle holds on to, in fractions from the bottom left. Where min and max differ,
// the rectangle stretches. In content: [x, y], [minX, minY, maxX, maxY], or a name: "center", "stretch", a side
// ("top"), a corner ("top-left") or a strip ("top-stretch", "middle-stretch", "left-stretch", "center-stretch").
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;
};

template <> struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Node& node, Reader& reader);
};

// One number, [x, y] or [left, top, right, bottom].
template <> struct Codec<Insets> {
    static void Read(Insets& insets, const Node& node, Reader& reader);
};

// The layout rectangle of a UI object, in canvas units with y up. The object's position is the rectangle's pivot, and
// moving the object moves the rectangle. An object without one covers the same area as its parent.
//
//     "UiRect": { "anchor": "top-left", "pos": [40, -40], "size": [300, 110] }
//     "UiRect": { "anchor": "bottom-stretch", "size": 200, "margin": [30, 0] }
//
// "size" counts along the axes that do not stretch, "margin" along those that do. "pivot" defaults to the anchor.
// Under a layout group, the slot that the group gives it stands in for the parent, unless it is "floating".
class UiRect : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    // The area that an object covers, in its own space.
    static Rect AreaOf(const GameObject& object);
    // What an object without a rectangle of its own anchors in: its parent's area, or a root canvas's surroundings.
    static Rect FrameOf(const GameObject& object);
    // The box around that area in world space, which on a screen canvas is in canvas units from the bottom left.
    static Rect WorldAreaOf(const GameObject& object);

    Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    void SetSize(Vec2 size) { m_size = size; }
    // One axis of the size; says whether that changed it.
    bool SetLength(int axis, float length) { return std::exchange(m_size[axis], length) != length; }
    // From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    const Anchor& Anchors() const { return m_anchor; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }

    // Brings this rectangle and everything below it up to date now, instead of late in the frame.
    void LayOut();

private:
    friend class LayoutGroup;
    friend class LayoutPass;
    friend class LayoutWatch;

    // What the layout of this rectangle and of its slot among its siblings depends on, beside its frame and parent.
    struct Inputs {
        Anchor anchor;
        Vec2 size;
        Insets margin;
        std::optional<Vec2> pivot;
        bool floating = false;
        bool leaving = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Since it was last laid out; read each frame for every rectangle, so it builds nothing.
    bool InputsChanged() const;
    void KeepInputs();
    Rect Frame() const;
    Rect SpanIn(const Rect& frame) const;
    Rect AreaIn(const Rect& frame) const;
    float DefaultPivot(int axis) const { return m_anchor.Stretches(axis) ? 0.5f : m_anchor.min[axis]; }
    Vec2 OriginIn(const Rect& frame) const;
    bool WasMoved() const { return Vec2(Object().LocalPosition()) != m_placedAt; }
    // Moved, or given a position, since it was last placed.
    bool IsOffItsPlace() const { return WasMoved() || m_placedAt != m_origin + m_position; }
    void Place(const Rect& frame) { PlaceAt(OriginIn(frame)); }
    void PlaceAt(Vec2 origin);

    Anchor m_anchor;
    Vec2 m_position;
    Vec2 m_size{100};
    Insets m_margin;
    std::optional<Vec2> m_pivot;
    bool m_floating = false;

    Rect m_slot;
    Vec2 m_origin; // of the frame it was last placed in
    Vec2 m_placedAt;
    bool m_placed = false;
    Inputs m_laidOutWith;
    Ref<GameObject> m_laidOutIn; // the parent
};

} // namespace vx
