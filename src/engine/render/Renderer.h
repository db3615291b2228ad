#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/World.h"

#include <map>

namespace vx {

class Camera;
class RenderTexture;
class ScenePainter;
struct Easel;

// What the latest frame cost, in all of its passes and with the overlay.
struct FrameStatistics : System {
    int drawCalls = 0;
    int triangles = 0;
};

// Draws each frame: the cameras that have a render texture, then the main camera into the window, then the overlay.
// It exists only in a world that has a window, which must outlive that world.
class Renderer : public System {
public:
    // Call once the window and the content are open.
    static Renderer& Open() { return World::Get<Renderer>(); }
    // Null in a world without a window.
    static Renderer* Find();

    Renderer();
    ~Renderer() override;

    // While this is off no frame is drawn, except those that Capture asks for.
    void SetDrawingEveryFrame(bool drawing) { m_drawingEveryFrame = drawing; }
    void DrawFrame();

    // The screen as it would look now, with the overlay and every picture in it at its own size. The picture is kept
    // until the next capture, so that a capture every frame reads into the same memory.
    const Picture& Capture();
    // What one camera sees now, without the overlay. A render texture is read at the resolution of the quality level.
    const Picture& Capture(const Camera& camera);

    // The OpenGL name of the texture, whose colours are premultiplied and whose first row is the bottom one; 0
    // until a camera has drawn into it.
    unsigned TextureOf(const RenderTexture& texture);

    // Raised in every drawn frame, also without a camera, to paint into the OverlayPainter what goes over the scene;
    // in some frames twice (OverlayPainter::Paint). Nothing is drawn until the painting is done.
    Multicast<> PaintOverlay;
    // The same for flat things within the main camera's picture, drawn after its solids, which cover them.
    Multicast<> PaintInScene;

private:
    Easel& EaselFor(const Camera& camera);
    Easel& Paint(const Camera& camera);
    void DrawInScene();
    const Picture& ReadPixels(unsigned framebuffer, glm::ivec2 size);

    std::unique_ptr<ScenePainter> m_painter;
    std::map<const RenderTexture*, std::unique_ptr<Easel>> m_easels; // the screen's is under null
    Picture m_captured;
    bool m_drawingEveryFrame = true;
};

} // namespace vx
