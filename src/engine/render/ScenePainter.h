#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"

namespace vx {

class PostProcessProfile;

// A picture of low resolution that can be softened.
class BlurTarget {
public:
    explicit BlurTarget(glm::ivec2 size) : m_targets{gl::Target(size), gl::Target(size)} {}

    const gl::Target& Current() const { return m_targets[m_current]; }
    // Makes the other one current, for a pass that reads the texture returned.
    const gl::Texture& Flip() { return m_targets[std::exchange(m_current, 1 - m_current)].Picture(); }

private:
    std::array<gl::Target, 2> m_targets;
    int m_current = 0;
};

// The textures in which one camera's picture comes about, at the quality level of the moment when it was made. The
// screen's picture has the window's format.
struct Easel {
    Easel(Vec2 pixels, bool forScreen);

    bool Suits(Vec2 pixels) const;

    Vec2 madeForPixels;
    int madeForLevel;
    std::optional<GLenum> intoWindow; // the window's format, where the picture can resolve straight into it
    gl::Target scene;
    BlurTarget groundLight;
    BlurTarget bloom;
    bool finished = false; // post-processed while it was painted, and still multisampled
    bool prepared = false; // for every way of drawing into it
};

// Turns what a camera sees into OpenGL calls.
class ScenePainter {
public:
    ScenePainter();

    // Leaves the picture in `easel.scene`.
    // `afterSolids` may draw too, before the effects and whatever is see-through.
    void Paint(const Camera& camera, Easel& easel, const std::function<void()>& afterSolids);
    // Puts a painted picture of the screen's size into the window, with the post-processing of the moment.
    void Present(Easel& easel, glm::ivec2 screenSize);
    // Has the driver ready for every way in which a frame draws into the easel; draws no pixel.
    void Prepare(const Camera& camera, Easel& easel, glm::ivec2 screenSize);

private:
    void PaintGathered(Easel& easel, Color background, const std::function<void()>& afterSolids,
                       const PostProcessProfile& profile);
    void Present(Easel& easel, glm::ivec2 screenSize, const PostProcessProfile& profile);
    void PaintGroundLight(BlurTarget& target);
    void ReadGroundLightFirst(const Easel& easel);
    void PaintSurfaces(bool blended, const Easel& easel);
    const gl::Shader& SurfaceShader(SurfaceKind kind);
    void SetLamps(const gl::Shader& shader) const;
    void PaintEffects();
    void PlaceSprites();
    std::optional<Rect> RegionOf(const Sprite& sprite);
    void Blur(BlurTarget& target, int passes);
    void CoverViewport() const;

    DrawList m_list;
    Mat4 m_viewProjection;
    Atlas m_atlas;
    std::map<SurfaceKind, gl::Shader> m_surfaceShaders;
    gl::Shader m_effectShader{"effect"};
    gl::Shader m_groundLightShader{"ground-light"};
    gl::Shader m_blurShader{"post", "#define BLUR"};
    gl::Shader m_blurTwiceShader{"post", "#define BLUR_TWICE"};
    gl::Shader m_highlightShader{"post", "#define HIGHLIGHTS"};
    gl::Shader m_finishShader{"post"};
    gl::Shader m_bloomFinishShader{"post", "#define BLOOM"};
    gl::Stream m_surfaceStream;
    gl::Stream m_effectStream;
    gl::Stream m_groundStream;
    gl::Stream m_cover;
    gl::UniformBlock m_noFinish{gl::UniformBlock::FINISH};
    gl::UniformBlock m_finish{gl::UniformBlock::FINISH};
};

} // namespace vx
