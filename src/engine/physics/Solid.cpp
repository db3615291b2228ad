/*
 * Treats each shape as a box with a rounded margin, so one formula serves spheres, capsules and
 * boxes alike.
 */
#include "engine/physics/Solid.h"

namespace vx {

Solid Solid::Capsule(Vec3 a, Vec3 b, float radius) {
    return {.center = (a + b) / 2.0f,
            .rotation = LookRotation(b - a),
            .halfSize = FORWARD * Distance(a, b) / 2.0f,
            .radius = radius};
}

Bounds Solid::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = abs(axes[0]) * halfSize.x + abs(axes[1]) * halfSize.y + abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const Vec3 local = conjugate(rotation) * (point - center);
    // Only the part beyond the box counts, less the radius. For a sphere of radius 2 at the
    // origin, the point (5, 0, 0) steps back by 5 - 2 = 3, to (2, 0, 0).
    const Vec3 beyondBox = local - clamp(local, -halfSize, halfSize);
    return point - rotation * (beyondBox - ClampLength(beyondBox, radius));
}

} // namespace vx
