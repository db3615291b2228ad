#pragma once

#include "engine/physics/Solid.h"

namespace vx {

// Shapes that are closer than this touch.
inline constexpr float TOUCHING = 0.001f;

// How a first shape lies to a second.
struct Gap {
    float width = 0; // negative when they overlap
    Vec3 normal;     // from the second towards the first
    Vec3 point;      // on the second
};

struct Impact {
    float distance = 0;
    Gap gap;
};

Gap GapBetween(const Solid& a, const Solid& b);
bool Overlaps(const Solid& a, const Solid& b);

// Where `moving` first meets `obstacle` on its way along a unit direction: at distance 0 if they overlap already, and
// nowhere if it only grazes it.
std::optional<Impact> Sweep(Solid moving, Vec3 direction, float maxDistance, const Solid& obstacle);

} // namespace vx
