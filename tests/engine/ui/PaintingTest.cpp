#include "UiTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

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
