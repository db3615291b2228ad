#include "engine/render/Mesh.h"

#include "engine/base/Collections.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numeric>

namespace vx {
namespace {

constexpr float NO_AREA = 1e-7f;
constexpr float NARROWEST_TAPER = 1e-3f;
constexpr int TUBE_SIDES = 6;

// A point of the outline that a lathe turns: x is the radius.
struct Rim {
    Vec2 position, normal;
};

Vec3 AreaOf(const Mesh& mesh, Mesh::Triangle triangle) {
    const Vec3 a = mesh.points[triangle[0]].position;
    return glm::cross(mesh.points[triangle[1]].position - a, mesh.points[triangle[2]].position - a);
}

// Adds a convex polygon, wound so that it faces where its normals point.
void AddFace(Mesh& mesh, std::initializer_list<int> corners) {
    const auto corner = [&](std::size_t i) { return static_cast<std::uint16_t>(std::data(corners)[i]); };
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Mesh::Triangle triangle{corner(0), corner(i - 1), corner(i)};
        const Vec3 area = AreaOf(mesh, triangle);
        if (Length(area) < NO_AREA) continue;
        Vec3 normal;
        for (const int index : triangle) normal += mesh.points[index].normal;
        if (glm::dot(area, normal) < 0) std::swap(triangle[1], triangle[2]);
        mesh.triangles.push_back(triangle);
    }
}

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

Mesh Turn(const std::vector<Rim>& outline, int sides, float depthOverWidth = 1) {
    Mesh mesh;
    for (const auto& [position, normal] : outline) {
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that a flat side faces the front.
            const Vec2 out = OnCircle(2 * PI * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides));
            mesh.points.push_back(
                {{out.y * position.x, position.y, out.x * position.x}, {out.y * normal.x, normal.y, out.x * normal.x}});
        }
    }
    for (int ring = 0; ring + sides < Count(mesh.points); ring += sides) {
        for (int side = 0; side < sides; ++side) {
            const int a = ring + side, b = ring + (side + 1) % sides;
            AddFace(mesh, {a, b, b + sides, a + sides});
        }
    }
    mesh.Transform(glm::scale(Mat4(1), {1, 1, depthOverWidth}));
    return mesh;
}

void AddArc(std::vector<Rim>& outline, Vec2 center, Vec2 radii, float fromRadians, float toRadians, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out =
            OnCircle(glm::mix(fromRadians, toRadians, static_cast<float>(step) / static_cast<float>(steps)));
        outline.push_back({center + out * radii, Normalized(out / radii)});
    }
}

int QuarterSteps(int sides) { return std::max(1, (sides + 2) / 4); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Ear clipping, of a counter-clockwise polygon.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = polygon[other];
                   return !Contains(corner, other) && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        std::erase(left, triangles.back()[1]);
    }
    return triangles;
}

} // namespace

// Each corner has one point for each of its three faces. The bevels share those points, and so shade as if round.
Mesh Mesh::Box(Vec3 size, float bevel) {
    Mesh mesh;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (const Vec3& axis : {RIGHT, UP, FORWARD}) {
            mesh.points.push_back({sign * (size / 2.0f - bevel + axis * bevel), sign * axis});
        }
    }
    const auto point = [](int corner, int axis) { return corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        AddFace(mesh, {point(corner, 0), point(corner, 1), point(corner, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3, third = (axis + 2) % 3;
            const int along = 1 << axis, u = 1 << second, v = 1 << third;
            if (!(corner & (u | v))) {
                AddFace(mesh, {point(corner, axis), point(corner | u, axis), point(corner | u | v, axis),
                               point(corner | v, axis)});
            }
            if (!(corner & along)) {
                AddFace(mesh, {point(corner, second), point(corner | along, second), point(corner | along, third),
                               point(corner, third)});
            }
        }
    }
    return mesh;
}

Mesh Mesh::Cylinder(Vec3 size, int sides, float bevel, float hole) {
    const float outer = size.x / 2, inner = outer * hole, top = size.y / 2;
    bevel = std::min(bevel, (outer - inner) / 2);
    std::vector<Rim> outline{{{inner, -top}, {0, -1}},       {{outer - bevel, -top}, {0, -1}},
                             {{outer, bevel - top}, {1, 0}}, {{outer, top - bevel}, {1, 0}},
                             {{outer - bevel, top}, {0, 1}}, {{inner, top}, {0, 1}}};
    if (hole > 0) outline.insert(outline.end(), {{{inner, top}, {-1, 0}}, {{inner, -top}, {-1, 0}}});
    return Turn(outline, sides, size.z / size.x);
}

Mesh Mesh::Sphere(Vec3 size, int sides) {
    std::vector<Rim> outline;
    AddArc(outline, {}, Vec2(size) / 2.0f, -PI / 2, PI / 2, sides / 2 + 1);
    return Turn(outline, sides, size.z / size.x);
}

Mesh Mesh::Dome(Vec3 size, int sides) {
    const Vec2 base(0, -size.y / 2);
    std::vector<Rim> outline{{base, {0, -1}}, {{size.x / 2, base.y}, {0, -1}}};
    AddArc(outline, base, {size.x / 2, size.y}, 0, PI / 2, QuarterSteps(sides));
    return Turn(outline, sides, size.z / size.x);
}

Mesh Mesh::Capsule(Vec3 size, int sides) {
    const Vec2 cap(size.x / 2, std::min(size.x, size.y) / 2);
    const Vec2 upper(0, size.y / 2 - cap.y);
    std::vector<Rim> outline;
    AddArc(outline, -upper, cap, -PI / 2, 0, QuarterSteps(sides));
    AddArc(outline, upper, cap, 0, PI / 2, QuarterSteps(sides));
    return Turn(outline, sides, size.z / size.x);
}

Mesh Mesh::Torus(Vec3 size, int sides) {
    std::vector<Rim> outline;
    AddArc(outline, {(size.x - size.y) / 2, 0}, Vec2(size.y / 2), 0, 2 * PI, std::min(TUBE_SIDES, sides / 2 + 1));
    return Turn(outline, sides, size.z / size.x);
}

Mesh Mesh::Disc(Vec2 size, int sides, float hole) {
    return Turn({{{size.x / 2, 0}, {0, 1}}, {{size.x / 2 * hole, 0}, {0, 1}}}, sides, size.y / size.x);
}

Mesh Mesh::Quad(Vec2 size) {
    const Vec2 half = size / 2.0f;
    Mesh mesh{{{{-half.x, 0, -half.y}, UP},
               {{-half.x, 0, half.y}, UP},
               {{half.x, 0, half.y}, UP},
               {{half.x, 0, -half.y}, UP}}};
    AddFace(mesh, {0, 1, 2, 3});
    return mesh;
}

Mesh Mesh::Lathe(std::span<const Vec2> outline, int sides) {
    std::vector<Rim> rims;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 step = Normalized(outline[i] - outline[i - 1]), normal(step.y, -step.x);
        rims.insert(rims.end(), {{outline[i - 1], normal}, {outline[i], normal}});
    }
    return Turn(rims, sides);
}

Mesh Mesh::Prism(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    const int count = Count(polygon);
    float area = 0;
    for (int i = 0; i < count; ++i) area += Cross(polygon[i], polygon[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(polygon);

    Mesh mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const int first = Count(mesh.points);
        for (const Vec2& corner : polygon) mesh.points.push_back({{corner, side * depth / 2}, FORWARD * side});
        for (const auto [a, b, c] : Triangulate(polygon)) AddFace(mesh, {first + a, first + b, first + c});
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count, first = Count(mesh.points);
        const Vec2 step = Normalized(polygon[next] - polygon[i]);
        for (const int corner : {i, next, next + count, i + count}) {
            mesh.points.push_back({mesh.points[corner].position, {step.y, -step.x, 0}});
        }
        AddFace(mesh, {first, first + 1, first + 2, first + 3});
    }
    return mesh;
}

Bounds Mesh::Extent() const {
    if (points.empty()) return {};
    Bounds bounds{points.front().position, points.front().position};
    for (const Point& point : points) bounds = bounds.Including(point.position);
    return bounds;
}

void Mesh::Transform(const Mat4& matrix) {
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (auto& [position, normal] : points) {
        position = matrix * Vec4(position, 1);
        normal = Normalized(normalMatrix * normal);
    }
    if (!IsMirroring(matrix)) return;
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Mesh::Taper(Vec2 taper, Vec2 lean) {
    const Bounds extent = Extent();
    const float height = extent.Size().y;
    if (height <= 0) return;
    for (auto& [position, normal] : points) {
        const float rise = (position.y - extent.min.y) / height;
        const Vec2 across(position.x, position.z), scale = glm::mix(Vec2(1), taper, rise);
        const Vec2 moved = across * scale + lean * rise;
        const Vec2 outward = Vec2(normal.x, normal.z) / glm::max(scale, NARROWEST_TAPER);
        const Vec2 slope = (across * (taper - 1.0f) + lean) / height;
        position = {moved.x, position.y, moved.y};
        normal = Normalized(Vec3(outward.x, normal.y - glm::dot(outward, slope), outward.y));
    }
    std::erase_if(triangles, [&](Triangle triangle) { return Length(AreaOf(*this, triangle)) < NO_AREA; });
}

void Mesh::Facet() {
    std::vector<Point> separate;
    for (Triangle& triangle : triangles) {
        const Vec3 normal = glm::normalize(AreaOf(*this, triangle));
        for (std::uint16_t& index : triangle) {
            separate.push_back({points[index].position, normal});
            index = static_cast<std::uint16_t>(separate.size() - 1);
        }
    }
    points = std::move(separate);
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 center = matrix * Vec4(bounds.Center(), 1), half = bounds.Size() / 2.0f;
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float largest = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2]), NO_AREA});
    return cofactors / (IsMirroring(matrix) ? -largest : largest);
}

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

} // namespace vx
