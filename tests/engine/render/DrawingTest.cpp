/*
 * Draws small scenes into an offscreen window and judges them by the colours of captured pixels. A
 * test opens the window, spawns its scene from JSON, changes fields or the quality level, and
 * captures again to see the effect. Colours are compared with loose limits or with each other, as
 * lighting and finishing shift the exact values. The last test needs no window and checks the
 * bytes of a saved file.
 */
#include "engine/camera/CameraTypes.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbons.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

// A base of its own, since the window has to outlive the world.
struct WindowOwner {
    std::unique_ptr<Window> window;
};

// Bases are destroyed in reverse order, so WindowOwner must stay first in the list for the world
// to go before the window.
class DrawingTest : private WindowOwner, public WorldTest {
protected:
    // Types and content have to be in place before Open, and the window before the renderer.
    // Frames are then stepped without drawing, and pictures come from Capture.
    void OpenWindow(Vec2 size) {
        RegisterRenderTypes(types);
        RegisterCameraTypes(types);
        for (const char* folder : {"shaders", "models/effects"}) ShareContent(folder);
        for (const char* effect : {"MuzzleFlash", "Impact", "Explosion", "DeathPuff"}) {
            ShareContent(fmt::format("templates/effects/{}.json", effect));
        }
        copy(GALLERY_FOLDER, content.Path(), std::filesystem::copy_options::recursive);
        window = std::make_unique<Window>("Test", size, Window::Kind::Offscreen);
        Open();
        Renderer::Open().SetDrawingEveryFrame(false);
    }

    // Straight down on a grey floor, of which about 11 units show.
    void LookAtFloor() {
        OpenWindow({320, 320});
        camera = Spawn(R"({"position": [0, 15, 0], "rotation": [90, 0, 0], "Camera": {}})").GetComponent<Camera>();
        Spawn(R"({"MeshRenderer": {"model": {"parts": [{"quad": 40, "color": "#888"}]}}})");
    }

    // Stands on the ground, 2 wide and 3 high, so tests look for its top at y 3. Its colour goes
    // through the palette name "coat", which Paint can replace.
    MeshRenderer& SpawnRedBox() {
        return *Spawn(R"({"MeshRenderer": {"model": {"palette": {"coat": "#c00"},
                          "parts": [{"box": [2, 3], "on": 0, "color": "coat"}]}}})")
                    .GetComponent<MeshRenderer>();
    }

    // Captures a new picture on each call, so it shows fields changed just before, without a step.
    // The point must lie in the camera's view.
    Color ColorAt(Vec3 point) const {
        const glm::ivec2 pixel(camera->WorldToScreen(point));
        return Renderer::Find()->Capture().At(pixel.x, pixel.y);
    }

    static int CountPixels(const std::function<bool(Color)>& matches) {
        const Picture picture = Renderer::Find()->Capture();
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) count += matches(picture.At(x, y));
        }
        return count;
    }

    // Set by LookAtFloor only. ColorAt reads it, so tests that call OpenWindow themselves have to
    // count pixels instead.
    Ref<Camera> camera;
};

// Blue is not looked at, so magenta would pass as red too.
bool IsRed(Color color) { return color.r > 0.5f && color.g < 0.25f; }

// Leaves gallery-<level>.png in the working folder, to be looked at.
TEST_F(DrawingTest, TheGalleryStaysWithinTheBudgetAtEveryQuality) {
    OpenWindow({540, 960});
    Scenes::LoadNow("Gallery");
    // A trail needs movement to have any length, so its object is pushed along for twelve frames
    // before the counting.
    GameObject& shot = FindComponent<TrailRenderer>()->Object();
    for (int frame = 0; frame < 12; ++frame) {
        shot.SetPosition(shot.Position() + Vec3(0.08f, 0, 0.22f));
        StepFrames();
    }
    for (int level = 0; level < Quality::LEVEL_COUNT; ++level) {
        Quality::SetLevel(level);
        Renderer::Find()->Capture().SavePng(fmt::format("gallery-{}.png", level));
        // The statistics are read after the capture above, which draws the scene at this level.
        EXPECT_LE(World::Get<FrameStatistics>().drawCalls, 30);
        EXPECT_LE(World::Get<FrameStatistics>().triangles, 10'000);
    }
}

TEST_F(DrawingTest, ThingsShowWhereTheCameraSaysAndCastTheirShadowAwayFromTheSun) {
    LookAtFloor();
    // The light falls at 45 degrees towards +x, so a shadow is as long as its box is high. The box
    // spans x -2 to 0 and is 3 high, which puts 1.5 in the shadow and leaves -4 in the sun.
    Spawn(R"({"Sun": {"direction": [1, -1, 0]}})");
    MeshRenderer& box = SpawnRedBox();
    box.Object().SetPosition({-1, 0, 2});
    const float sunny = ColorAt({-4, 0, 2}).r;

    EXPECT_TRUE(IsRed(ColorAt({-1, 3, 2})));
    EXPECT_LT(ColorAt({1.5f, 0, 2}).r, sunny * 0.8f);

    // A negative scale turns the triangles' winding round, and the top must still be drawn.
    box.Object().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(IsRed(ColorAt({-1, 3, 2}))) << "mirrored";
    // Now the box is out of the picture and 6 high. Its shadow runs from x -8 to -2 and so covers
    // -4.
    box.Object().SetPosition({-9, 0, 2});
    box.Object().SetLocalScale({1, 2, 1});
    EXPECT_LT(ColorAt({-4, 0, 2}).r, sunny * 0.9f) << "from outside the view";
}

TEST_F(DrawingTest, ARenderersParametersChangeItAlone) {
    LookAtFloor();
    MeshRenderer& box = SpawnRedBox();
    // The copy is made before any parameter changes and must stay plain red throughout.
    Instantiate(box.Object(), {3, 0, 0}, {});
    const Vec3 top(0, 3, 0);

    *box.FindField<float>("_Hit") = 0.02f;
    EXPECT_GT(ColorAt(top).g, 0.8f);
    EXPECT_TRUE(IsRed(ColorAt({3, 3, 0})));
    box.hit = 0.5f;
    EXPECT_TRUE(IsRed(ColorAt(top))) << "the flash is over long before the second is";

    // Counts both boxes. With death at 1 only the copy is left, so a half-dissolved box has to
    // give a number strictly between the two.
    const int whole = CountPixels(IsRed);
    box.death = 1;
    const int gone = CountPixels(IsRed);
    box.death = 0.4f;
    EXPECT_THAT(CountPixels(IsRed), testing::AllOf(testing::Gt(gone), testing::Lt(whole)));
    EXPECT_GT(CountPixels([](Color c) { return c.r > 0.95f && c.g > 0.4f; }), 0) << "the glowing edge";
}

TEST_F(DrawingTest, PaintRecoloursWhatIsBelowIt) {
    LookAtFloor();
    // The copy hangs below an object with Paint, whose palette gives "coat" another colour. The
    // original stands outside it and stays red.
    Instantiate(SpawnRedBox().Object(), {3, 0, 0}, {}, &Spawn(R"({"Paint": {"palette": {"coat": "#00c"}}})"));
    EXPECT_TRUE(IsRed(ColorAt({0, 3, 0})));
    EXPECT_GT(ColorAt({3, 3, 0}).b, 0.5f);
}

// As a level's floor lies over ground that reaches past it, seen from high above at a slant.
TEST_F(DrawingTest, TheGroundBelowShowsWhereverTheGroundAboveLeavesIt) {
    OpenWindow({320, 320});
    // The background is a colour that neither ground has, so a single pixel of it means a hole
    // where the lower ground should show.
    Spawn(R"({"position": [0, 14, -9], "rotation": [55, 0, 0], "Camera": {"background": "#f0f"}})");
    Spawn(R"({"MeshRenderer": {"model": {"parts": [{"quad": 200, "at": [0, -0.8, 0], "color": "#22c"}]}}})");
    Spawn(R"({"MeshRenderer": {"model": {"parts": [{"quad": [6, 2], "at": [-1, 0, 1], "color": "#888"},
                                                 {"quad": [6, 2], "at": [-1, 0, -1], "color": "#888"},
                                                 {"quad": [2, 2], "at": [4, 0.1, 0], "color": "#888"}]}}})");
    const auto isVoid = [](Color c) { return c.r > 0.6f && c.b > 0.6f && c.g < 0.3f; };
    const auto isBelow = [](Color c) { return c.b > 0.4f && c.r < 0.3f; };
    const auto isAbove = [](Color c) { return std::abs(c.r - c.b) < 0.1f && c.r > 0.3f; };
    for (int level = 0; level < Quality::LEVEL_COUNT; ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(CountPixels(isVoid), 0) << level;
        EXPECT_GT(CountPixels(isBelow), 20'000) << level;
        EXPECT_GT(CountPixels(isAbove), 10'000) << level;
    }
}

TEST_F(DrawingTest, EdgesAreSmoothFromTheSecondLevelUp) {
    OpenWindow({320, 320});
    Spawn(R"({"position": [0, 0, -9], "Camera": {"background": "#000"}})");
    // Turned by 20 degrees so that its edges run across the pixel grid. Between black and the
    // sprite, middling values come from smoothed edges.
    Spawn(R"({"rotation": [0, 0, 20], "SpriteRenderer": {"size": 3, "facing": "Upright"}})");
    for (int level = 1; level < Quality::LEVEL_COUNT; ++level) {
        Quality::SetLevel(level);
        EXPECT_GT(CountPixels([](Color c) { return c.r > 0.1f && c.r < 0.9f; }), 100) << level;
    }
}

TEST_F(DrawingTest, ARenderTextureHoldsItsCamerasLayersOnAClearBackground) {
    LookAtFloor();
    camera->layers = LayerMask::Of({"Default"});
    const Ref<Camera> showcase = Spawn(R"({"position": [0, 1.5, -9],
        "Camera": {"layers": ["Showcase"], "background": "#00000000", "target": {"size": [32, 64]}}})")
                                     .GetComponent<Camera>();
    // The main camera shows only the Default layer, so from here on the box belongs to the texture
    // alone.
    SpawnRedBox().Object().SetLayer(Layers::Index("Showcase"));

    const Picture picture = Renderer::Find()->Capture(*showcase);
    EXPECT_EQ(picture.height, 64);
    EXPECT_TRUE(IsRed(picture.At(16, 36)));
    // Near the picture's edge, away from the box, the background's zero alpha must survive.
    EXPECT_EQ(picture.At(16, 1).a, 0);
    EXPECT_EQ(CountPixels(IsRed), 0);
}

TEST_F(DrawingTest, TheOverlayIsDrawnWithoutACameraAndProfilesCanBeSwapped) {
    LookAtFloor();
    const Ref<PostProcessVolume> volume = Spawn(R"({"PostProcessVolume": {}})").GetComponent<PostProcessVolume>();
    // The profile is set on a volume that already exists, and the red tint must turn the grey
    // floor red at the next capture.
    volume->profile = Content::ParseAsset(R"({"type": "PostProcessProfile", "tint": "#f00"})").As<PostProcessProfile>();
    EXPECT_TRUE(IsRed(ColorAt({})));

    int overlays = 0;
    Renderer::Find()->PaintOverlay.Add(volume.Get(), [&] { ++overlays; });
    camera->SetEnabled(false);
    EXPECT_EQ(CountPixels(IsRed), 0);
    // One capture has been made since the handler was added, so it has to have run exactly once,
    // even with the camera off.
    EXPECT_EQ(overlays, 1);
}

// The lowest level finishes the picture in a pass of its own, the next while drawing it. Under the camera rig's graded
// profiles the two agree, at the middle and towards a corner, where the vignette darkens.
TEST_F(DrawingTest, BothFinishesGradeAlike) {
    LookAtFloor();
    SpawnRedBox();
    const Ref<PostProcessVolume> volume = Spawn(R"({"PostProcessVolume": {}})").GetComponent<PostProcessVolume>();
    for (const char* profile : {R"({"type": "PostProcessProfile", "saturation": 1.08, "vignette": 0.2})",
                                R"({"type": "PostProcessProfile", "saturation": 1.1, "contrast": 1.04, "vignette": 0.25,
                                    "tint": "#f0e8ff"})"}) {
        volume->profile = Content::ParseAsset(profile).As<PostProcessProfile>();
        for (const Vec3& point : {Vec3(0, 3, 0), Vec3(4, 0, 4)}) {
            Quality::SetLevel(0);
            const Vec4 apart = ColorAt(point).ToVec4();
            Quality::SetLevel(1);
            const Vec4 whileDrawing = ColorAt(point).ToVec4();
            EXPECT_LT(glm::distance(apart, whileDrawing), 0.02f) << profile << " at " << point.x;
        }
    }
}

TEST(PictureTest, ATgaFileHoldsItsSizeAndThenBlueGreenRed) {
    const TemporaryFolder folder;
    Picture{1, 2, {1, 2, 3, 255, 4, 5, 6, 255}}.SaveTga(folder.Path() / "a.tga");
    // The first 12 bytes of the header are skipped. Then come width and height, low byte first, 24
    // bits a pixel and a zero descriptor. Alpha is dropped, and the rows keep their order.
    EXPECT_THAT(ReadFile(folder.Path() / "a.tga").substr(12),
                testing::ElementsAre(1, 0, 2, 0, 24, 0, 3, 2, 1, 6, 5, 4));
}

} // namespace
} // namespace vx
