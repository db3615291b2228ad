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

enum class Depth { Unwanted, Wanted };

Gap CoreToCore(const Solid& a, const Solid& b, Depth depth) {
    if (IsSphere(a)) return PointToCore(a.center, b);
    if (IsSphere(b)) {
        const Gap reversed = PointToCore(b.center, a);
        return {reversed.width, -reversed.normal, b.center};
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
