#include "engine/physics/Geometry.h"

#include "engine/scene/Random.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

constexpr float SQRT2 = 1.41421356f;

struct GapCase {
    const char* what;
    Solid first, second;
    float width;
    Vec3 normal;
};

// A capsule's core is a line, whose nearest point to a box or to another capsule may be either end or anywhere along
// it. The gaps are worked out by hand.
TEST(GeometryTest, TheGapFromACapsuleHoldsAtItsEndsAlongItsSideAndFromEitherShape) {
    const Solid box{.halfSize = Vec3(1)};
    const Solid turnedBox{.rotation = glm::angleAxis(glm::radians(45.0f), UP), .halfSize = Vec3(1)};
    const GapCase cases[] = {
        {"standing beside a face", Solid::Capsule({3, -0.5f, 0}, {3, 0.5f, 0}, 0.5f), box, 1.5f, {1, 0, 0}},
        {"lying along a face", Solid::Capsule({-0.5f, 2, 0}, {0.5f, 2, 0}, 0.25f), box, 0.75f, UP},
        {"leaning away from an edge", Solid::Capsule({2, 2, 0}, {4, 4, 0}, 0), box, SQRT2, Vec3(1, 1, 0) / SQRT2},
        {"beside a turned box's edge",
         Solid::Capsule({3, -0.5f, 0}, {3, 0.5f, 0}, 0.1f),
         turnedBox,
         2.9f - SQRT2,
         {1, 0, 0}},
        {"across another capsule", Solid::Capsule({-1, 1, 0}, {1, 1, 0}, 0.1f),
         Solid::Capsule({0, -1, -1}, {0, -1, 1}, 0.2f), 1.7f, UP},
        {"a box beside a capsule", box, Solid::Capsule({3, -0.5f, 0}, {3, 0.5f, 0}, 0.5f), 1.5f, {-1, 0, 0}},
    };
    for (const GapCase& expected : cases) {
        SCOPED_TRACE(expected.what);
        const Gap gap = GapBetween(expected.first, expected.second);
        EXPECT_NEAR(gap.width, expected.width, 1e-4f);
        EXPECT_LT(Length(gap.normal - expected.normal), 1e-3f);
        // The point lies on the second shape's surface, facing the first.
        const Vec3 onFirst = gap.point + gap.normal * gap.width;
        EXPECT_NEAR(GapBetween(expected.first, Solid::Sphere(onFirst, 0)).width, 0, 1e-3f);
        EXPECT_NEAR(GapBetween(expected.second, Solid::Sphere(gap.point, 0)).width, 0, 1e-3f);
    }
}

// The gap from a capsule to a box, or to another capsule, is the least gap from the points along its line, in either
// order, whatever the turns; the point lies on the second shape, and the normal leads from it to the first.
TEST(GeometryTest, TheGapFromACapsuleIsTheLeastFromThePointsAlongItsLine) {
    RandomSequence random(7);
    const auto turn = [&] { return glm::angleAxis(random.Range(0.0f, 6.3f), Normalized(random.InsideUnitSphere())); };
    for (int i = 0; i < 300; ++i) {
        const Vec3 a = random.InsideUnitSphere() * 4.0f, b = a + random.InsideUnitSphere() * 3.0f;
        const Solid capsule = Solid::Capsule(a, b, random.Range(0.0f, 0.5f));
        const Solid other =
            i % 4 ? Solid{.rotation = turn(),
                          .halfSize = {random.Range(0.0f, 2.0f), random.Range(0.0f, 2.0f), random.Range(0.0f, 2.0f)},
                          .radius = random.Range(0.0f, 0.3f)}
                  : Solid::Capsule(random.InsideUnitSphere(), random.InsideUnitSphere(), 0.2f);
        float least = std::numeric_limits<float>::max();
        for (int step = 0; step <= 2000; ++step) {
            least = std::min(least, GapBetween(Solid::Sphere(glm::mix(a, b, step / 2000.0f), 0), other).width);
        }
        least -= capsule.radius;
        if (least < 0.05f) continue; // overlaps are measured by depth, which points along the line do not show
        SCOPED_TRACE(i);
        for (const bool reversed : {false, true}) {
            const Gap gap = reversed ? GapBetween(other, capsule) : GapBetween(capsule, other);
            EXPECT_NEAR(gap.width, least, 2e-3f);
            const Solid& second = reversed ? capsule : other;
            const Solid& first = reversed ? other : capsule;
            EXPECT_NEAR(GapBetween(second, Solid::Sphere(gap.point, 0)).width, 0, 1e-3f);
            EXPECT_NEAR(GapBetween(first, Solid::Sphere(gap.point + gap.normal * gap.width, 0)).width, 0, 1e-3f);
        }
    }
}

} // namespace
} // namespace vx
