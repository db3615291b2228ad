#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <span>

namespace vx {

class NavAgent;

// Advances a world's agents once in a frame, and tells each how to keep clear of the others. Agents only steer and
// never block, so that no throng can jam a doorway for good.
class Crowd final : public System {
public:
    Crowd();

    void Add(NavAgent& agent) { m_agents.emplace_back(agent); }
    // What to add to the unit `heading` of an agent that is walking to `goal`.
    Vec3 Avoidance(const NavAgent& agent, Vec3 heading, Vec3 goal) const;

private:
    struct Footprint {
        Ref<NavAgent> agent;
        Vec3 position;
        float radius;
    };

    // The footprints by where they stand on a coarse grid, so that an agent only looks at those near it. Whatever
    // lies off the grid counts as lying in its nearest cell.
    class Grid {
    public:
        void Cover(std::span<const Footprint> footprints, float cellSize);
        void Move(int footprint, Vec3 from, Vec3 to);
        // The footprints that may lie within `reach` of `position` across the ground, in the order of the list.
        const std::vector<int>& Near(Vec3 position, float reach);

    private:
        int Column(float x) const;
        int Row(float z) const;
        std::vector<int>& CellAt(Vec3 position) { return m_cells[Row(position.z) * m_columns + Column(position.x)]; }

        Vec3 m_origin;
        float m_cellSize = 1;
        int m_columns = 0;
        int m_rows = 0;
        std::vector<std::vector<int>> m_cells;
        std::vector<int> m_near;
    };

    void Advance();

    std::vector<Ref<NavAgent>> m_agents;
    std::vector<Footprint> m_footprints; // of the active ones
    float m_widest = 0;                  // of their radii
    mutable Grid m_grid;
};

} // namespace vx
