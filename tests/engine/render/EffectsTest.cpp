/*
 * Steps particle systems and trails through short lives and checks how many particles or points
 * exist, where they are and when they end. Reuse matters as much as the first run, so objects are
 * switched off and on and must neither keep old state nor lose what should last.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Ribbons.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

class EffectsTest : public WorldTest {
protected:
    EffectsTest() { RegisterRenderTypes(types); }

    ParticleSystem& SpawnParticles(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"ParticleSystem": {}}})", fields)).GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectsTest, APooledBurstStartsWhereItIsPutAndEndsWithItsLastParticle) {
    ParticleSystem& system = SpawnParticles(R"({"burst": 5, "lifetime": 0.2, "speed": 1})");
    // The second round reuses the same object. Each time it is activated before it is moved, and
    // the burst must still start at the new place.
    for (const Vec3& place : {Vec3(4, 0, 0), Vec3(0, 0, 9)}) {
        system.Object().SetActive(true);
        EXPECT_TRUE(system.IsAlive());
        system.Object().SetPosition(place);
        StepFrames();
        ASSERT_EQ(system.Particles().size(), 5u);
        EXPECT_THAT(system.Particles()[0].position, IsNear(place, 0.1f));
        StepSeconds(0.25);
        EXPECT_FALSE(system.IsAlive());
        system.Object().SetActive(false);
    }
}

TEST_F(EffectsTest, ParticlesOutliveTheEmissionAndCanBeMoved) {
    ParticleSystem& system = SpawnParticles(R"({"rate": 30, "loop": true, "lifetime": 9, "maxParticles": 20})");
    StepSeconds(0.5);
    // 30 a second for half a second makes 15. After another second it would be 45, but the limit
    // holds it at 20.
    EXPECT_NEAR(Count(system.Particles()), 15, 1);
    StepSeconds(1);
    EXPECT_EQ(Count(system.Particles()), 20);

    system.Stop();
    system.Particles()[0].position = {1, 2, 3};
    // Disabling and enabling the component must leave the particles alone, unlike switching off
    // the object, which ends a use.
    system.SetEnabled(false);
    system.SetEnabled(true);
    StepFrames();
    EXPECT_EQ(system.Particles()[0].position, Vec3(1, 2, 3));
    system.Clear();
    EXPECT_FALSE(system.IsAlive()) << "blinking does not start it again";
}

TEST_F(EffectsTest, DebrisComesToRestOnTheFloorWithoutTouchingTheGamesGenerator) {
    Random::Seed(7);
    ParticleSystem& system =
        SpawnParticles(R"({"burst": 9, "speed": [2, 6], "gravity": 30, "bounce": 0.3, "size": 0.4, "lifetime": 9})");
    StepSeconds(2);
    // A particle of size 0.4 rests with its centre half of that above the floor.
    for (const Particle& particle : system.Particles()) EXPECT_NEAR(particle.position.y, 0.2f, 0.02f);
    // The first value must still be the first that seed 7 gives, so the effect drew none from the
    // shared generator.
    EXPECT_EQ(Random::Value(), RandomSequence(7).Value());
}

TEST_F(EffectsTest, ATrailKeepsOnlyTheLastMomentsAndNothingFromItsLastUse) {
    TrailRenderer& trail = *Spawn(R"({"TrailRenderer": {"seconds": 0.1}})").GetComponent<TrailRenderer>();
    for (float z = 1; z <= 30; ++z) {
        trail.Object().SetPosition({0, 0, z});
        StepFrames();
    }
    // The newest point comes first. At one unit a frame, 0.1 seconds is six frames, so the oldest
    // lies near 30 - 6 = 24.
    EXPECT_EQ(trail.Points().front().z, 30);
    EXPECT_NEAR(trail.Points().back().z, 24, 1);
    trail.Object().SetActive(false);
    EXPECT_TRUE(trail.Points().empty());
}

} // namespace
} // namespace vx
