#pragma once

#include "engine/ui/UiRect.h"

#include <span>

namespace vx {

enum class Justify { Start, Center, End };

// Gives each active child with a UiRect a slot, "spacing" apart and inside the "padding". A child anchors within its
// slot as it would within a parent. "justify" says where the run of slots sits when there is room to spare; with "fit"
// the group's own rectangle takes the length of that run instead.
class LayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    // Hands out the slots, and says whether the group changed its own size.
    bool Arrange(const Rect& area);
    bool Holds(const UiRect& child) const { return IsEnabled() && !child.m_floating; }

protected:
    explicit LayoutGroup(int axis, Justify justify) : m_justify(justify), m_axis(axis) {}

    // The settings of a grid's cells; none for a row or a column.
    virtual Vec3 CellSettings() const { return {}; }

    // The slots, measured right and down from the start of the run, given the room inside the padding.
    virtual std::vector<Rect> Slots(std::span<UiRect* const> children, Vec2 room) const;

    Vec2 m_spacing;

private:
    friend class LayoutPass;
    friend class LayoutWatch;

    void OnEnable() override;
    void OnDisable() override;
    // What the slots follow, beside the children and the room.
    using Settings = std::tuple<Vec2, Vec4, Justify, bool, Vec3>;
    Settings CurrentSettings() const {
        return {m_spacing,
                {m_padding.left, m_padding.top, m_padding.right, m_padding.bottom},
                m_justify,
                m_fit,
                CellSettings()};
    }

    Insets m_padding;
    Justify m_justify;
    int m_axis;
    bool m_fit = false;
    Settings m_arrangedBy;
};

// Left to right, centred by default. Children that stretch sideways share the room that the others leave.
class RowLayout : public LayoutGroup {
public:
    RowLayout() : LayoutGroup(0, Justify::Center) {}
};

// Top to bottom. Children that stretch vertically share the room that the others leave.
class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout() : LayoutGroup(1, Justify::Start) {}
};

// Centred rows of slots of one "cellSize": as many "columns" as given, or as fit.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(1, Justify::Start) {}
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    std::vector<Rect> Slots(std::span<UiRect* const> children, Vec2 room) const override;
    Vec3 CellSettings() const override { return {m_cellSize, m_columns}; }

    Vec2 m_cellSize{200};
    int m_columns = 0;
};

} // namespace vx
