#pragma once

#include "engine/base/Describe.h"

namespace vx::game {

// One row of a table that is drawn from at random. The chances are weights, and need not add up to 1. In content:
// {"m_item": .., "m_normalizedChance": 2}, or the item's text alone for a weight of 1.
template <class T> struct Weighted {
    static void Describe(TypeBuilder<Weighted>& type) {
        type.Field("m_normalizedChance", &Weighted::m_normalizedChance).Field("m_item", &Weighted::m_item);
    }

    float m_normalizedChance = 1;
    T m_item{};
};

// The item that `draw`, from 0 to 1, falls on; the empty item when no row has a chance.
template <class T> T PickWeighted(const std::vector<Weighted<T>>& rows, float draw) {
    float sum = 0;
    for (const auto& row : rows) sum += row.m_normalizedChance;
    float reached = 0;
    for (const auto& row : rows) {
        if (row.m_normalizedChance <= 0) continue;
        reached += row.m_normalizedChance;
        if (draw * sum <= reached) return row.m_item;
    }
    return {};
}

} // namespace vx::game

template <class T> struct vx::Codec<vx::game::Weighted<T>> {
    static void Read(game::Weighted<T>& row, const Node& node, Reader& reader) {
        if (node.IsText()) return Codec<T>::Read(row.m_item, node, reader);
        TypeOf<game::Weighted<T>>().Read(&row, node, reader);
    }
};
