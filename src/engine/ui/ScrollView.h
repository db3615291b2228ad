#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace vx {

// A window onto a longer "content" child, which is anchored at the top (or at the left, if "horizontal"). It follows a
// finger, coasts, and springs back from beyond its ends, in real time.
class ScrollView : public Mask, public IPointerHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<UiRect> ContentRect() const { return m_content; }
    // How far it is scrolled from the start, in canvas units.
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    // Jumps there and stops.
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    void GlideTo(float offset) { m_goal = offset; }
    bool IsHorizontal() const { return m_horizontal; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }

    Multicast<> Settled; // a glide or a snap has ended

protected:
    void OnDisable() override;
    void LateUpdate() override;
    int Axis() const { return m_horizontal ? 0 : 1; }
    float Window() const { return UiRect::AreaOf(Object()).Size()[Axis()]; }
    // Where to settle when a fling would coast to `offset`; nothing to let it coast.
    virtual std::optional<float> SnapOffset(float /*offset*/) const { return std::nullopt; }

private:
    void Glide(float seconds);
    void Coast(float seconds);
    void MoveContent();

    Ref<UiRect> m_content;
    bool m_horizontal = false;

    float m_offset = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<float> m_goal;
    std::optional<int> m_finger;
};

// A scrolling list or grid of any length that keeps only its visible cells, as copies of an "item" template with a
// UiRect. Cells are "cellSize" large, "spacing" apart, and "lanes" abreast (0: as many as fit). With "snap" it always
// settles with an item in the middle. A subclass says how many items there are and fills the cells.
class RecyclingList : public ScrollView {
public:
    static void Describe(TypeBuilder<RecyclingList>& type);

    int ItemCount() const { return m_itemCount; }
    // Fills every visible cell anew, inside the call.
    void SetItemCount(int count);
    void Refresh() { SetItemCount(m_itemCount); }
    // The item nearest the middle of the window; -1 without items.
    int MiddleItem() const;
    void GlideToItem(int index) { GlideTo(OffsetOf(index)); }
    void JumpToItem(int index) { SetOffset(OffsetOf(index)); }
    // Empty while the item is out of sight.
    Ref<GameObject> CellOf(int index) const;

protected:
    // Called whenever a new or recycled cell comes to show an item.
    virtual void FillCell(GameObject& /*cell*/, int /*index*/) {}
    void LateUpdate() override;

private:
    struct Cell {
        Ref<GameObject> object;
        std::optional<int> item;
    };

    std::optional<float> SnapOffset(float offset) const override;
    int Lanes() const;
    int LineCount() const;
    float Pitch() const { return m_cellSize[Axis()] + m_spacing[Axis()]; }
    float Lead() const;
    int LineAtMiddle(float offset) const;
    float OffsetOf(int index) const;
    void ShowVisibleItems();
    GameObject& TakeCell(int index);
    void PlaceCell(GameObject& cell, int index) const;

    Ref<GameObject> m_item;
    Vec2 m_cellSize{200};
    Vec2 m_spacing;
    float m_padding = 0;
    int m_lanes = 1;
    bool m_snap = false;

    int m_itemCount = 0;
    std::vector<Cell> m_cells;
};

} // namespace vx
