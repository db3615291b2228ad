#pragma once

#include "engine/base/Math.h"

namespace vx {

// A convex shape placed in the world: every point within `radius` of a box. A sphere is the case where that box is a
// point, and a capsule the case where it is a line.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
    float radius = 0;

    static Solid Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
    // `a` and `b` are the centres of its two caps.
    static Solid Capsule(Vec3 a, Vec3 b, float radius);

    Bounds Enclosure() const;
    // A point inside comes back unchanged.
    Vec3 ClosestPoint(Vec3 point) const;
    bool operator==(const Solid&) const = default;
};

} // namespace vx
