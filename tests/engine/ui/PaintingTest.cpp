#include "UiTest.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

#include <future>

namespace vx {
namespace {

// A base of its own, since the window has to outlive the world.
struct WindowOwner {
    std::unique_ptr<Window> window;
};

class Painting : private WindowOwner, public UiTest {
protected:
    Painting() {
        window = std::make_unique<Window>("Test", Vec2(540, 960), Window::Kind::Offscreen);
        ShareContent("shaders");
    }

    void Show(std::string_view children) {
        Open();
        Renderer::Open().SetDrawingEveryFrame(false);
        UiTest::Show(fmt::format(R"({{"Image": {{"color": "#000000"}}}}, {})", children));
        picture = Renderer::Find()->Capture();
    }

    // From the middle of the canvas.
    Color At(Vec2 point) const {
        const glm::ivec2 pixel = (Canvas::ScreenSize() / 2.0f + point) * Canvas::PixelsPerUnit();
        return picture.At(pixel.x, pixel.y);
    }
    bool IsLit(Vec2 point) const { return At(point).r > 0.5f; }

    // Draws a frame as the game does, where a capture would make every picture at its own size first.
    void DrawFrame() {
        Renderer::Find()->DrawFrame();
        picture.width = Device::Current().screenSize.x;
        picture.height = Device::Current().screenSize.y;
        picture.rgba.resize(picture.width * picture.height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    }

    Picture picture;
};

TEST_F(Painting, FillsShowTheirShare) {
    // The quarters, clockwise from the top right.
    const std::array<Vec2, 4> QUARTERS{{{150, 150}, {150, -150}, {-150, -150}, {-150, 150}}};
    const std::tuple<const char*, float, const char*> CASES[] = {
        {"Clockwise", 0, "...."},    {"Clockwise", 0.1f, "...."}, {"Clockwise", 0.15f, "#..."},
        {"Clockwise", 0.5f, "##.."}, {"Clockwise", 0.7f, "###."}, {"CounterClockwise", 0.7f, ".###"},
        {"Left", 0.5f, "..##"},      {"Top", 0.5f, "#..#"},
    };
    for (const auto& [from, fill, expected] : CASES) {
        Show(fmt::format(R"({{"UiRect": {{"size": 600}}, "Image": {{"fill": {}, "fillFrom": "{}"}}}})", fill, from));
        std::string lit;
        for (const Vec2& quarter : QUARTERS) lit += IsLit(quarter) ? '#' : '.';
        EXPECT_EQ(lit, expected) << from << " " << fill;
        canvas->Destroy();
    }
}

TEST_F(Painting, MasksCutAndGroupsFade) {
    Show(R"({"UiRect": {"size": [400, 800]}, "Mask": {}, "CanvasGroup": {"alpha": 0.75}, "children": [
             {"UiRect": {"size": [800, 400]}, "Mask": {}, "children": [
               {"UiRect": {"size": 1000}, "rotation": [0, 0, 30], "Image": {}}]}]})");
    EXPECT_NEAR(At({190, 190}).r, 0.75f, 0.01f);
    EXPECT_FALSE(IsLit({210, 0}));
    EXPECT_FALSE(IsLit({0, -210}));
}

TEST_F(Painting, SlicedSpritesKeepTheirBorders) {
    AddFile("art/frame.svg", R"(<svg viewBox="0 0 90 90" data-border="30"><rect width="90" height="90" fill="#fff"/>
                                <rect x="20" y="20" width="50" height="70"/></svg>)");
    Show(R"({"UiRect": {"size": 800}, "Image": {"sprite": "@art/frame"}})");
    EXPECT_TRUE(IsLit({-390, 0}));
    EXPECT_FALSE(IsLit({-370, 0}));
    EXPECT_TRUE(IsLit({0, 390}));
    EXPECT_FALSE(IsLit({0, -390}));
}

// A sprite whose left half is white: drawn magnified from a smaller picture, its edge is soft over a few pixels.
TEST_F(Painting, ASpriteAtANewSizeStandsInWithItsNearestPictureUntilTheNewOneIsMadeBesideTheGame) {
    AddFile("art/half.svg", R"(<svg viewBox="0 0 100 100"><rect width="50" height="100" fill="#fff"/></svg>)");
    const auto greysAcrossTheEdge = [&] {
        int greys = 0;
        for (float x = -40; x <= 40; x += 1 / Canvas::PixelsPerUnit())
            greys += At({x, 0}).r > 0.1f && At({x, 0}).r < 0.9f;
        return greys;
    };
    Show(R"({"name": "Half", "UiRect": {"size": 200}, "Image": {"sprite": "@art/half"}})");
    EXPECT_EQ(greysAcrossTheEdge(), 0) << "the first picture of a sprite is made at once";

    Get<UiRect>("Half").SetSize({800, 800});
    StepFrames();
    DrawFrame();
    EXPECT_GE(greysAcrossTheEdge(), 2) << "the picture four times smaller stands in";
    EXPECT_TRUE(IsLit({-390, 0}));
    EXPECT_FALSE(IsLit({10, 0}));

    OverlayPainter::WaitForPictures();
    DrawFrame();
    EXPECT_EQ(greysAcrossTheEdge(), 0) << "the next frame shows the new picture";

    Get<UiRect>("Half").SetSize({400, 400});
    StepFrames();
    picture = Renderer::Find()->Capture();
    EXPECT_EQ(greysAcrossTheEdge(), 0) << "a screenshot makes a new size at once";
}

// The same for letters: the stem of an I, drawn four times larger from its smaller picture, has soft edges.
TEST_F(Painting, ALetterAtANewSizeStandsInWithItsNearestPictureUntilTheNewOneIsMadeBesideTheGame) {
    Show(R"({"name": "Label", "UiRect": {"size": [600, 600]}, "Text": {"text": "I", "size": 60, "autoSize": false}})");
    const auto greysAcrossTheStem = [&] {
        int greys = 0;
        for (float x = -150; x <= 150; x += 1 / Canvas::PixelsPerUnit())
            greys += At({x, 0}).r > 0.1f && At({x, 0}).r < 0.9f;
        return greys;
    };
    const int sharp = greysAcrossTheStem();
    Get<Text>("Label").SetFontSize(240);
    StepFrames();
    DrawFrame();
    EXPECT_TRUE(IsLit({0, 0})) << "the smaller picture stands in, in the new size's place";
    EXPECT_GE(greysAcrossTheStem(), sharp + 4) << "magnified, so soft";

    OverlayPainter::WaitForPictures();
    DrawFrame();
    EXPECT_LE(greysAcrossTheStem(), sharp + 2) << "the next frame shows the new picture";
}

// A picture that is still being made beside the game when the next scene loads is dropped: it is known by the address
// of what it was made from, which an asset of the new scene may take.
TEST_F(Painting, APictureMadeBesideTheGameWhileASceneLoadsIsNeverShown) {
    Show(R"({"UiRect": {}})");
    OverlayPainter& painter = World::Get<OverlayPainter>();
    const int owner = 0;
    const auto key = [&](std::uint64_t pixels) { return Atlas::Key{&owner, pixels}; };
    // The pictures are told apart by their origins.
    const auto square = [](Vec2 origin) {
        return Atlas::Picture{Bitmap{2, 2, std::vector<std::uint8_t>(16, 255)}, origin};
    };
    const auto atOnce = [&] { return square({0, 0}); };
    const auto fresh = [&]() -> OverlayPainter::Later { return [square] { return square({0, 0}); }; };
    // The old picture is in the making as the scene loads, and done after.
    std::promise<void> making, loaded;
    const std::shared_future<void> hasLoaded = loaded.get_future().share();
    const auto old = [&]() -> OverlayPainter::Later {
        return [&making, hasLoaded, square] {
            making.set_value();
            hasLoaded.wait();
            return square({7, 7});
        };
    };

    painter.UseSized(key(4), atOnce, fresh);
    painter.UseSized(key(8), atOnce, old); // the smaller one stands in while this is made
    making.get_future().wait();
    Scenes::Loaded()("Next");
    loaded.set_value();
    OverlayPainter::WaitForPictures();

    painter.TakeFinished();
    painter.UseSized(key(4), atOnce, fresh);
    painter.UseSized(key(8), atOnce, fresh);
    OverlayPainter::WaitForPictures();
    painter.TakeFinished();
    EXPECT_EQ(painter.UseSized(key(8), atOnce, fresh).box.min, Vec2(0, 0));
}

TEST_F(Painting, WorldCanvasesAndRenderTexturesShowThroughTheirCameras) {
    AddFile("data/View.json", R"({"type": "RenderTexture", "size": 32})");
    Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {"background": "#000000"}})");
    Spawn(R"({"Camera": {"target": "@data/View", "background": "#ff0000"}})");
    Renderer::Open();
    Spawn(R"({"position": [0, 0, 2], "scale": 0.01, "Canvas": {"inWorld": true, "facesCamera": true}, "UiRect": {},
              "Image": {}})");
    UiTest::Show(R"({"UiRect": {"pos": [0, -500]}, "TextureImage": {"texture": "@data/View"}})");
    picture = Renderer::Find()->Capture();
    EXPECT_TRUE(IsLit({100, 630}));
    EXPECT_FALSE(IsLit({0, 0}));
    EXPECT_EQ(At({0, -500}), (Color{1, 0, 0}));
}

// Letters that a frame needs at once are made side by side: each must still show as the one made alone.
TEST_F(Painting, ManyNewLettersShowInTheirFirstFrameAsEachDoesAlone) {
    constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    Show(fmt::format(R"({{"name": "Label", "Text": {{"text": "{}", "wrap": true, "size": 60, "autoSize": false}}}})",
                     LETTERS));
    const Picture together = picture;
    int lit = 0;
    for (std::size_t i = 0; i < together.rgba.size(); i += 4) lit += together.rgba[i] > 128;
    EXPECT_GT(lit, 10000) << "the letters are white on black";

    Scenes::Loaded()("Next"); // the atlas forgets them
    Text& label = Get<Text>("Label");
    for (std::size_t count = 1; count <= LETTERS.size(); ++count) {
        label.SetText(std::string(LETTERS.substr(0, count)));
        Renderer::Find()->Capture();
    }
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(std::ranges::equal(Renderer::Find()->Capture().rgba, together.rgba, alike));
}

TEST_F(Painting, LettersSurviveAFullAtlas) {
    Show(R"({"name": "Label", "Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "wrap": true, "size": 200,
                                       "autoSize": false}})");
    Text& label = Get<Text>("Label");
    for (float size = 400; size < 600; size += 20) {
        label.SetFontSize(size);
        Renderer::Find()->Capture();
    }
    label.SetFontSize(200);
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(std::ranges::equal(Renderer::Find()->Capture().rgba, picture.rgba, alike));
}

} // namespace
} // namespace vx
