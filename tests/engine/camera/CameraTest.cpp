/*
 * Pins down how the camera projects points and how the rig moves it between virtual cameras. The
 * fixture registers the render and camera types, spawns one camera with a director, and keeps a
 * Ref to it. Each test then spawns views, steps frames so that the rig can act, and reads the
 * camera object's position back through Eye().
 */
#include "engine/render/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/TargetGroup.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

class CameraTest : public WorldTest {
protected:
    CameraTest() {
        RegisterRenderTypes(types);
        RegisterCameraTypes(types);
        // Every wait in the blend tests is measured against this one-second blend.
        camera = Spawn(R"({"Camera": {}, "CameraDirector": {"blendSeconds": 1}})").GetComponent<Camera>();
    }

    GameObject& SpawnViewAt(float x) {
        return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "VirtualCamera": {{}}}})", x));
    }
    Vec3 Eye() const { return camera->Object().Position(); }

    Ref<Camera> camera;
};

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    camera->Object().SetPose({0, 10, -10}, Euler(45, 0, 0));
    // From (0, 10, -10), tilted down 45 degrees, the origin lies on the view axis: it lands
    // mid-screen, and z is its distance, sqrt(10² + 10²) ≈ 14.14.
    EXPECT_THAT(camera->WorldToScreen({}), IsNear(Vec3(270, 480, std::sqrt(200.0f)), 0.01f));

    const Vec3 northEast(2, 0, 3), onScreen = camera->WorldToScreen(northEast);
    EXPECT_TRUE(onScreen.x > 270 && onScreen.y > 480);
    EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(northEast, 1e-3f));
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // Solves origin.y + t * direction.y = 0, the point where the ray meets the ground on which
    // northEast lies.
    EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(northEast, 1e-3f));
    EXPECT_LT(camera->WorldToViewport({0, 20, -20}).z, 0);

    Device::Current().screenSize = {540, 1200};
    EXPECT_NEAR(camera->WorldToScreen(northEast).x, onScreen.x, 0.01f) << "a tall phone loses no width";
}

TEST_F(CameraTest, CutsToTheFirstViewAndBlendsToLaterOnes) {
    GameObject& first = SpawnViewAt(10);
    StepFrames();
    EXPECT_EQ(Eye().x, 10);

    GameObject& second = SpawnViewAt(20);
    StepSeconds(0.5);
    EXPECT_NEAR(Eye().x, 15, 0.1f);
    second.Destroy();
    StepFrames(2);
    EXPECT_NEAR(Eye().x, 15, 0.5f) << "an interrupted blend goes on from where it was";
    StepSeconds(1);
    EXPECT_EQ(Eye().x, 10);

    SpawnViewAt(30);
    // Solo holds the first view although a newer one exists at 30; clearing it blends to that
    // newer one. Waiting 1.1 seconds outlasts the blend, so the positions can be compared exactly.
    CameraRig::SetSolo(first.GetComponent<VirtualCamera>());
    StepSeconds(1.1);
    EXPECT_EQ(Eye().x, 10);
    CameraRig::SetSolo(nullptr);
    StepSeconds(1.1);
    EXPECT_EQ(Eye().x, 30);
}

TEST_F(CameraTest, FramesAGroupByItsWeightsBeforeItTellsTheListeners) {
    GameObject& view = Spawn(R"({"rotation": [90, 0, 0], "VirtualCamera": {"follow": "Group"},
        "CameraFraming": {"distance": 20, "damping": 0, "maxPullBack": 30},
        "children": [{"name": "Group", "TargetGroup": {}}]})");
    TargetGroup& group = *view.GetComponentInChildren<TargetGroup>();
    GameObject &player = Spawn(R"({"position": [2, 0, 0]})"), &enemy = Spawn(R"({"position": [18, 0, 0]})");
    // With weights 1 and 0 the group's centre is the player at x = 2, and a view looking straight
    // down from distance 20 puts the eye at (2, 20, 0).
    group.AddMember(player, 1, 0);
    group.AddMember(enemy, 0, 0);
    Vec3 told;
    CameraRig::CameraUpdated().Add(&view, [&] { told = Eye(); });
    StepFrames();
    EXPECT_THAT(told, IsNear(Vec3(2, 20, 0), 1e-3f));

    // Equal weights move the centre to x = 10, and the camera must pull back until both members
    // sit on the screen's side edges.
    group.FindMember(enemy)->weight = 1;
    StepFrames();
    EXPECT_NEAR(camera->WorldToViewport(player.Position()).x, 0, 0.01f);
    EXPECT_NEAR(camera->WorldToViewport(enemy.Position()).x, 1, 0.01f);

    enemy.Destroy();
    StepFrames(2);
    EXPECT_THAT(Eye(), IsNear(Vec3(2, 20, 0), 1e-3f));
    group.RemoveMember(player);
    StepFrames(30);
    EXPECT_THAT(Eye(), IsNear(Vec3(2, 20, 0), 1e-3f)) << "an empty group holds still, even as the camera's child";
}

TEST_F(CameraTest, AShakeDiesAwayWithoutMovingTheView) {
    SpawnViewAt(10);
    Spawn(R"({"ImpulseSource": {"amplitude": 0.5, "seconds": 0.3}})").GetComponent<ImpulseSource>()->GenerateImpulse();
    StepFrames();
    EXPECT_GT(Distance(Eye(), Vec3(10, 0, 0)), 0.1f);
    // One frame of the shake has already run, so this passes its end; exact equality shows that no
    // offset stays behind in the pose.
    StepSeconds(0.3);
    EXPECT_EQ(Eye(), Vec3(10, 0, 0));
}

} // namespace
} // namespace vx
