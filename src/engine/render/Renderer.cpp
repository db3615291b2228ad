#include "engine/render/Renderer.h"

#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Roster.h"
#include "engine/render/ScenePainter.h"

namespace vx {
namespace {

glm::ivec2 ScreenSize() { return glm::max(Device::Current().screenSize, 1.0f); }

void ClearScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, ScreenSize().x, ScreenSize().y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer* Renderer::Find() { return Roster<Renderer>::All().empty() ? nullptr : Roster<Renderer>::All().front().Get(); }

Renderer::Renderer() : m_painter(std::make_unique<ScenePainter>()) {
    Roster<Renderer>::Add(*this);
    World::Get<OverlayPainter>(); // its atlas is large, and making it is no work for a frame
    World::On(Phase::Draw).Add(this, [this] {
        if (m_drawingEveryFrame) DrawFrame();
    });
    // A scene loads behind a covered screen, where the time that preparing takes is not seen.
    Scenes::Loaded().Add(this, [this](const std::string&) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        Easel& easel = EaselFor(*camera);
        if (!easel.prepared) m_painter->Prepare(*camera, easel, ScreenSize());
    });
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    World::Get<FrameStatistics>() = {};
    OverlayPainter& overlay = World::Get<OverlayPainter>();
    // Before any scene: a picture written into the atlas while the scene was being drawn made the driver draw what it
    // held of the scene there and then, and load it back to go on. The first such picture of a frame took 4.4 to
    // 4.9 ms; written here, a picture takes 0.03 ms. Those made at once are still written where they are drawn.
    overlay.TakeFinished();
    for (const Ref<Camera>& camera : Roster<Camera>::All()) {
        if (camera->target) Paint(*camera);
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        m_painter->Present(Paint(*camera), ScreenSize());
    } else {
        ClearScreen();
    }
    overlay.Paint([this] { PaintOverlay(); });
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay.Flush();
}

const Picture& Renderer::Capture() {
    OverlayPainter& overlay = World::Get<OverlayPainter>();
    overlay.SetMakingAtOnce(true); // a screenshot shows no picture that stands in for another size
    DrawFrame();
    overlay.SetMakingAtOnce(false);
    return ReadPixels(0, ScreenSize());
}

const Picture& Renderer::Capture(const Camera& camera) {
    Easel& easel = Paint(camera);
    if (camera.target) return ReadPixels(easel.scene.Id(), easel.scene.Size());
    m_painter->Present(easel, ScreenSize());
    return ReadPixels(0, ScreenSize());
}

const Picture& Renderer::ReadPixels(GLuint framebuffer, glm::ivec2 size) {
    m_captured.width = size.x;
    m_captured.height = size.y;
    m_captured.rgba.resize(static_cast<std::size_t>(size.x * size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_captured.rgba.data());
    return m_captured;
}

unsigned Renderer::TextureOf(const RenderTexture& texture) {
    const auto easel = m_easels.find(&texture);
    return easel == m_easels.end() ? 0 : easel->second->scene.Picture().Id();
}

Easel& Renderer::EaselFor(const Camera& camera) {
    std::unique_ptr<Easel>& easel = m_easels[camera.target];
    if (!easel || !easel->Suits(camera.PixelSize())) {
        easel = std::make_unique<Easel>(camera.PixelSize(), camera.target == nullptr);
    }
    return *easel;
}

Easel& Renderer::Paint(const Camera& camera) {
    Easel& easel = EaselFor(camera);
    m_painter->Paint(camera, easel, [&] {
        if (&camera == Camera::Main()) DrawInScene();
    });
    return easel;
}

void Renderer::DrawInScene() {
    OverlayPainter& painter = World::Get<OverlayPainter>();
    painter.Paint([this] { PaintInScene(); });
    painter.Flush();
}

} // namespace vx
