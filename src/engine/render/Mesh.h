#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>

namespace vx {

// Triangles around the origin, and the primitives that models are made of. Seen from outside, cross(b - a, c - a) of a
// triangle points at the viewer. Sizes are those of the box around the primitive; round ones stand along Y.
struct Mesh {
    struct Point {
        Vec3 position, normal;
    };
    using Triangle = std::array<std::uint16_t, 3>;

    static Mesh Box(Vec3 size, float bevel);
    // `hole` is the share of the diameter that is left open.
    static Mesh Cylinder(Vec3 size, int sides, float bevel, float hole);
    static Mesh Sphere(Vec3 size, int sides);
    static Mesh Dome(Vec3 size, int sides);
    static Mesh Capsule(Vec3 size, int sides);
    static Mesh Torus(Vec3 size, int sides);
    static Mesh Disc(Vec2 size, int sides, float hole);
    static Mesh Quad(Vec2 size);
    // `outline` holds (radius, height) from the bottom up.
    static Mesh Lathe(std::span<const Vec2> outline, int sides);
    // `outline` is a simple polygon in the XY plane.
    static Mesh Prism(std::span<const Vec2> outline, float depth);

    Bounds Extent() const;
    void Transform(const Mat4& matrix);
    // Scales the top in X and Z by `taper` and shifts it by `lean`; the bottom stays.
    void Taper(Vec2 taper, Vec2 lean);
    // Gives every triangle its own normal.
    void Facet();

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

// The box around a transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
// Takes normals along with `matrix`, also a flattening one; they need normalising afterwards.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool IsMirroring(const Mat4& matrix);

} // namespace vx
