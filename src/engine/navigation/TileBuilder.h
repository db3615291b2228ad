#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/physics/Solid.h"

#include <recastnavigation/DetourAlloc.h>

namespace vx {

// A square of a navigation mesh, which is built and replaced as a whole.
struct Tile {
    static constexpr float SIZE = 8;

    // Every tile whose mesh depends on what lies within `bounds`.
    static std::vector<Tile> AffectedBy(const Bounds& bounds, const AgentType& agent);
    // All that its mesh depends on: a little more than its own square.
    Bounds Surroundings(const AgentType& agent) const;
    auto operator<=>(const Tile&) const = default;

    int x = 0;
    int z = 0;
};

struct TileData {
    std::unique_ptr<unsigned char, decltype(&dtFree)> bytes{nullptr, dtFree};
    int size = 0;
};

inline constexpr unsigned short WALKABLE_FLAG = 1;

// Without bytes when there is nowhere to stand.
TileData BuildTile(Tile tile, const AgentType& agent, const std::vector<Solid>& floors,
                   const std::vector<Solid>& blockers);

} // namespace vx
