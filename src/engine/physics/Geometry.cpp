#include "engine/physics/Geometry.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace vx {
namespace {

constexpr float GRAZE_DEPTH = 0.02f;
constexpr int MAX_SWEEP_STEPS = 24;

// The box inside a solid, without its radius. Measuring between cores and taking the radii off afterwards is exact,
// where a solver would only approach a round surface.
struct Core {
    Core(const Solid& solid, Vec3 origin) : pose(ToBullet(solid.rotation), ToBullet(solid.center - origin)) {
        shape.setMargin(0);
        shape.setImplicitShapeDimensions(ToBullet(solid.halfSize));
    }

    btBoxShape shape{{1, 1, 1}};
    btTransform pose;
};

bool IsSphere(const Solid& solid) { return solid.halfSize == Vec3(0); }

Gap PointToCore(Vec3 point, const Solid& solid) {
    const Vec3 local = conjugate(solid.rotation) * (point - solid.center);
    const Vec3 outside = local - clamp(local, -solid.halfSize, solid.halfSize);
    if (const float width = Length(outside); width > 0) {
        const Vec3 normal = solid.rotation * (outside / width);
        return {width, normal, point - normal * width};
    }

    const Vec3 depth = solid.halfSize - abs(local);
    const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 face;
    face[axis] = local[axis] < 0 ? -1 : 1;
    const Vec3 normal = solid.rotation * face;
    return {-depth[axis], normal, point + normal * depth[axis]};
}

bool IsSegment(const Solid& solid) {
    return (solid.halfSize.x == 0) + (solid.halfSize.y == 0) + (solid.halfSize.z == 0) == 2;
}

// Below this the cores may meet, and the solver, which also measures how deep, decides.
constexpr float SURELY_APART = 0.01f;

// The gap from a capsule's core to a box's, worked out exactly where they are surely apart: the squared distance from
// a point running along the line to the box is convex and quadratic between the places where the point crosses the
// planes of the box's faces, so each piece has its own least, and the least of those is the answer. A solver took 5
// to 10 times as long and came within its tolerance of the same answer.
std::optional<Gap> SegmentToCore(const Solid& segment, const Solid& box) {
    const Quat toBox = conjugate(box.rotation);
    const Vec3 halfLine = segment.rotation * segment.halfSize;
    const Vec3 start = toBox * (segment.center - halfLine - box.center);
    const Vec3 along = toBox * (halfLine * 2.0f);
    const Vec3 half = box.halfSize;

    std::array<float, 8> cuts{0, 1};
    int cutCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - start[axis]) / along[axis];
            if (t > 0 && t < 1) cuts[cutCount++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + cutCount);

    float nearest = 0, least = std::numeric_limits<float>::max();
    for (int piece = 0; piece + 1 < cutCount; ++piece) {
        const float from = cuts[piece], to = cuts[piece + 1];
        const Vec3 middle = start + along * ((from + to) / 2);
        // Along this piece each coordinate stays below, within or above the box.
        const Vec3 face = clamp(middle, -half, half);
        const Vec3 outside{middle.x != face.x, middle.y != face.y, middle.z != face.z};
        const float slope = dot(along * outside, along * outside);
        const float best = slope > 0 ? std::clamp(-dot((start - face) * outside, along) / slope, from, to) : from;
        const Vec3 point = start + along * best;
        const Vec3 beyond = point - clamp(point, -half, half);
        if (const float squared = dot(beyond, beyond); squared < least) {
            least = squared;
            nearest = best;
        }
    }
    const float width = std::sqrt(least);
    if (width < SURELY_APART) return std::nullopt;
    const Vec3 point = start + along * nearest;
    const Vec3 onBox = clamp(point, -half, half);
    return Gap{width, box.rotation * ((point - onBox) / width), box.center + box.rotation * onBox};
}

enum class Depth { Unwanted, Wanted };

Gap CoreToCore(const Solid& a, const Solid& b, Depth depth) {
    if (IsSphere(a)) return PointToCore(a.center, b);
    if (IsSphere(b)) {
        const Gap reversed = PointToCore(b.center, a);
        return {reversed.width, -reversed.normal, b.center};
    }

    if (IsSegment(a)) {
        if (const auto gap = SegmentToCore(a, b)) return *gap;
    } else if (IsSegment(b)) {
        if (const auto reversed = SegmentToCore(b, a)) {
            return {reversed->width, -reversed->normal, reversed->point + reversed->normal * reversed->width};
        }
    }

    const Core first(a, a.center), second(b, a.center);
    const btVector3 guess(0, 1, 0);
    btGjkEpaSolver2::sResults found;
    const bool apart = btGjkEpaSolver2::Distance(&first.shape, first.pose, &second.shape, second.pose, guess, found);
    if (apart || (depth == Depth::Wanted && btGjkEpaSolver2::Penetration(&first.shape, first.pose, &second.shape,
                                                                         second.pose, guess, found, false))) {
        const Vec3 between = FromBullet(found.witnesses[0] - found.witnesses[1]);
        const float width = apart ? Length(between) : -Length(between);
        if (width != 0) return {width, between / width, a.center + FromBullet(found.witnesses[1])};
    }
    // The cores meet with no measurable depth, as those of two capsules in one place do.
    return {-TOUCHING, a.center == b.center ? RIGHT : normalize(a.center - b.center), b.ClosestPoint(a.center)};
}

// The gap is a convex function of the distance travelled, so stepping to where its tangent reaches zero never
// overshoots, and a gap that has stopped closing never closes again.
std::optional<Impact> Approach(Solid moving, Vec3 direction, float maxDistance, const Solid& obstacle) {
    const Vec3 start = moving.center;
    Impact impact{0, GapBetween(moving, obstacle)};
    if (impact.gap.width < 0) return impact;

    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const float closing = -dot(direction, impact.gap.normal);
        if (closing <= 0) return std::nullopt;
        if (impact.gap.width < TOUCHING / 2) break;
        impact.distance += impact.gap.width / closing;
        if (impact.distance > maxDistance) return std::nullopt;
        moving.center = start + direction * impact.distance;
        const Gap gap = GapBetween(moving, obstacle);
        // On the very surface the normal of a shape without a radius is noise; the last one is still good.
        if (gap.width < TOUCHING / 2) return Impact{impact.distance, {gap.width, impact.gap.normal, gap.point}};
        impact.gap = gap;
    }
    return impact;
}

} // namespace

Gap GapBetween(const Solid& a, const Solid& b) {
    const Gap cores = CoreToCore(a, b, Depth::Wanted);
    return {cores.width - a.radius - b.radius, cores.normal, cores.point + cores.normal * b.radius};
}

bool Overlaps(const Solid& a, const Solid& b) { return CoreToCore(a, b, Depth::Unwanted).width <= a.radius + b.radius; }

std::optional<Impact> Sweep(Solid moving, Vec3 direction, float maxDistance, const Solid& obstacle) {
    Solid slimmer = moving;
    slimmer.radius = std::max(moving.radius - GRAZE_DEPTH, 0.0f);
    if (!Approach(slimmer, direction, maxDistance + moving.radius - slimmer.radius, obstacle)) return std::nullopt;
    return Approach(moving, direction, maxDistance, obstacle);
}

} // namespace vx
