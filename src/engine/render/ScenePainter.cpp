#include "engine/render/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"

namespace vx {
namespace {

constexpr std::size_t MAX_LAMPS = 6; // of those that light objects; the ground takes any number
constexpr float SPRITE_PIXELS = 256; // along the longer side
constexpr float BLOOM_DETAIL = 0.2f;
constexpr int BLOOM_BLURS = 3;

glm::ivec2 Scaled(Vec2 pixels, float share) { return glm::max(glm::round(pixels * share), 1.0f); }
Vec3 Rgb(Color color) { return color.ToVec4(); }

void Clear(Vec4 premultiplied) {
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Vec4 Premultiplied(Color color) { return {Rgb(color) * color.a, color.a}; }

// That of a window whose colours have 8 bits, into which a multisampled picture of the same format can resolve.
std::optional<GLenum> WindowFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto bits = [](GLenum channel) {
        GLint size = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, channel, &size);
        return size;
    };
    if (bits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) != 8 || bits(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) != 8 ||
        bits(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) != 8)
        return std::nullopt;
    return bits(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) == 0 ? GL_RGB8 : GL_RGBA8;
}

// The format of the screen's picture where, multisampled and at full size, it can resolve straight into the window.
std::optional<GLenum> IntoWindow(bool forScreen) {
    if (!forScreen || Quality::Current().samples == 0 || Quality::Current().resolution != 1) return std::nullopt;
    return WindowFormat();
}

const PostProcessProfile& CurrentProfile() {
    static const PostProcessProfile neutral;
    const Ref<PostProcessProfile> chosen = PostProcessVolume::CurrentProfile();
    return chosen ? *chosen : neutral;
}

bool Blooms(const PostProcessProfile& profile) { return profile.bloom > 0 && Quality::Current().bloom; }

// The finish's saturation, contrast and tint, for premultiplied colours: rgb and alpha in, rgb out. Being linear, it
// can be applied to each colour before they are blended and resolved; the finishing pass of post.glsl applies it too.
Mat4 Grading(const PostProcessProfile& profile) {
    const Vec3 luma(0.3f, 0.59f, 0.11f), tint = Rgb(profile.tint);
    Mat4 grading(1);
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            const float saturated = (from == to ? profile.saturation : 0) + (1 - profile.saturation) * luma[from];
            grading[from][to] = tint[to] * profile.contrast * saturated;
        }
    }
    grading[3] = Vec4(tint * 0.5f * (1 - profile.contrast), 1);
    return grading;
}

// As finish.glsl declares it.
struct FinishBlock {
    Mat4 grading;
    Vec4 vignetting;

    FinishBlock(const PostProcessProfile& profile, glm::ivec2 pixels)
        : grading(Grading(profile)), vignetting(1.0f / Vec2(pixels), 2 * profile.vignette, 0) {}
};

template <class Vertex> void DrawBatch(const gl::Stream& stream, const Batch<Vertex>& batch) {
    if (batch.indices.empty()) return;
    stream.Send(batch.vertices, batch.indices);
    stream.Draw(0, batch.indices.size());
}

} // namespace

Easel::Easel(Vec2 pixels, bool forScreen)
    : madeForPixels(pixels),
      madeForLevel(Quality::Level()),
      intoWindow(IntoWindow(forScreen)),
      scene(Scaled(pixels, Quality::Current().resolution), true, Quality::Current().samples,
            intoWindow.value_or(GL_RGBA8)),
      groundLight(Scaled(pixels, Quality::Current().shadowDetail)),
      bloom(Scaled(pixels, BLOOM_DETAIL)) {}

bool Easel::Suits(Vec2 pixels) const { return pixels == madeForPixels && Quality::Level() == madeForLevel; }

ScenePainter::ScenePainter()
    : m_surfaceStream(sizeof(SurfaceVertex), {{3, GL_FLOAT, offsetof(SurfaceVertex, position)},
                                              {4, GL_BYTE, offsetof(SurfaceVertex, normal)},
                                              {4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, color)},
                                              {4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, detail)}}),
      m_effectStream(sizeof(EffectVertex), {{3, GL_FLOAT, offsetof(EffectVertex, position)},
                                            {2, GL_FLOAT, offsetof(EffectVertex, uv)},
                                            {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)},
                                            {1, GL_FLOAT, offsetof(EffectVertex, shape)}}),
      m_groundStream(sizeof(GroundVertex), {{3, GL_FLOAT, offsetof(GroundVertex, position)},
                                            {4, GL_UNSIGNED_BYTE, offsetof(GroundVertex, light)}}),
      m_cover(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    m_cover.Send(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}, std::array<std::uint32_t, 3>{0, 1, 2});
    m_noFinish.Write(FinishBlock(PostProcessProfile(), glm::ivec2(1)));
    m_noFinish.Bind();
}

void ScenePainter::Paint(const Camera& camera, Easel& easel, const std::function<void()>& afterSolids) {
    m_list.Gather(camera);
    m_viewProjection = camera.ViewProjection();
    std::ranges::sort(m_list.lamps, {}, [&](const DrawList::Lamp& lamp) {
        return Length(Vec2(camera.WorldToViewport(lamp.position)) - 0.5f);
    });
    PaintGathered(easel, camera.background, afterSolids, CurrentProfile());
}

void ScenePainter::PaintGathered(Easel& easel, Color background, const std::function<void()>& afterSolids,
                                 const PostProcessProfile& profile) {
    PaintGroundLight(easel.groundLight);

    // Where the picture resolves straight into the window, it is post-processed on the way, which spares a pass over
    // the whole screen. Bloom needs a pass of its own.
    easel.finished = easel.intoWindow.has_value() && !Blooms(profile);
    if (easel.finished) {
        m_finish.Write(FinishBlock(profile, easel.scene.Size()));
        m_finish.Bind();
    }

    easel.scene.Begin();
    ReadGroundLightFirst(easel);
    const Vec4 premultiplied = Premultiplied(background);
    Clear(easel.finished ? Vec4(Vec3(Grading(profile) * premultiplied), premultiplied.a) : premultiplied);
    glEnable(GL_DEPTH_TEST);
    PaintSurfaces(false, easel);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    afterSolids();
    PaintEffects();
    PaintSurfaces(true, easel);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    if (easel.finished) {
        m_noFinish.Bind(); // for whatever is drawn over it
    } else {
        easel.scene.Finish();
    }
}

// The software driver makes a program, and its code for the drawing state, at the first draw with it: a kind of
// surface met first in the middle of a fight, such as a corpse dissolving or a wall seen through, cost that frame 5 to
// 8 ms, and one kind drawn in each of the first frames made some of them twice as long. So every kind is drawn once
// while a scene loads behind the covered screen, as a triangle with no area in the state of its pass, and then every
// way of putting the picture into the window, with and without bloom, with the scissor shutting every pixel out.
void ScenePainter::Prepare(const Camera& camera, Easel& easel, glm::ivec2 screenSize) {
    const FrameStatistics counted = World::Get<FrameStatistics>();
    m_list.Begin(camera);
    const auto noArea = [](auto& batch) {
        batch.vertices.resize(1);
        batch.indices = {0, 0, 0};
    };
    for (int finish = 0; finish <= static_cast<int>(Finish::Ripple); ++finish) {
        for (int pattern = 0; pattern <= static_cast<int>(Pattern::Blotches); ++pattern) {
            noArea(m_list.surfaces[{static_cast<Finish>(finish), static_cast<Pattern>(pattern)}]);
        }
    }
    noArea(m_list.effects);
    noArea(m_list.ground);

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    PostProcessProfile blooming;
    blooming.bloom = 1;
    for (const PostProcessProfile* profile : std::array<const PostProcessProfile*, 2>{&CurrentProfile(), &blooming}) {
        PaintGathered(
            easel, Color(), [] {}, *profile);
        Present(easel, screenSize, *profile);
        if (!std::exchange(easel.finished, false)) continue;
        Present(easel, screenSize, *profile); // the passes that the window's picture takes otherwise
    }
    glDisable(GL_SCISSOR_TEST);
    m_list.Begin(camera);
    easel.prepared = true;
    World::Get<FrameStatistics>() = counted;
}

// The software driver draws what it has collected of a picture, and waits for it, when a draw reads a texture that an
// earlier pass drew into for the first time since. The ground reads the ground light and comes after the solids, so it
// cut the screen's picture in two, each half stored and loaded again in full, which in timed sections of a frame took
// 1.2 ms more than the whole. So the ground's shader reads it once before anything is drawn into the picture, with the
// scissor shutting every pixel out.
void ScenePainter::ReadGroundLightFirst(const Easel& easel) {
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; // as while preparing
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    easel.groundLight.Current().Picture().Bind();
    SurfaceShader({Finish::Ground, Pattern::None}).Use();
    CoverViewport();
    if (!scissored) glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::PaintGroundLight(BlurTarget& target) {
    target.Current().Begin();
    Clear({0, 0, 0, 0});
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX); // shadows that overlap get no darker
    m_groundLightShader.Use().Set("viewProjection", m_viewProjection);
    DrawBatch(m_groundStream, m_list.ground);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_BLEND);
    Blur(target, Quality::Current().shadowBlurs);
}

void ScenePainter::PaintSurfaces(bool blended, const Easel& easel) {
    const Daylight& daylight = m_list.daylight;
    easel.groundLight.Current().Picture().Bind();
    for (const auto& [kind, batch] : m_list.surfaces) {
        if (batch.indices.empty() || (kind.finish >= Finish::SeeThrough) != blended) continue;
        const gl::Shader& shader = SurfaceShader(kind).Use();
        shader.Set("viewProjection", m_viewProjection)
            .Set("eye", m_list.Eye())
            .Set("pixelSize", 1.0f / Vec2(easel.scene.Size()))
            .Set("toSun", -daylight.direction)
            .Set("sunLight", Rgb(daylight.color))
            .Set("skyLight", Rgb(daylight.sky))
            .Set("bounceLight", Rgb(daylight.bounce))
            .Set("rimLight", Rgb(daylight.rim));
        SetLamps(shader);
        DrawBatch(m_surfaceStream, batch);
    }
}

const gl::Shader& ScenePainter::SurfaceShader(SurfaceKind kind) {
    const std::string defines = fmt::format("#define FINISH_{}\n#define PATTERN_{}\n#define MAX_LAMPS {}",
                                            EnumName(kind.finish), EnumName(kind.pattern), MAX_LAMPS);
    return m_surfaceShaders.try_emplace(kind, "surface", defines).first->second;
}

void ScenePainter::SetLamps(const gl::Shader& shader) const {
    const std::size_t count = Quality::Current().lampsOnObjects ? std::min(m_list.lamps.size(), MAX_LAMPS) : 0;
    std::array<Vec4, MAX_LAMPS> places, lights;
    for (std::size_t i = 0; i < count; ++i) {
        places[i] = {m_list.lamps[i].position, m_list.lamps[i].range};
        lights[i] = {m_list.lamps[i].light, 0};
    }
    shader.Set("lampCount", static_cast<int>(count)).Set("lampPlaces", places).Set("lampLights", lights);
}

void ScenePainter::PaintEffects() {
    PlaceSprites();
    glBindTexture(GL_TEXTURE_2D, m_atlas.Texture());
    m_effectShader.Use().Set("viewProjection", m_viewProjection);
    DrawBatch(m_effectStream, m_list.effects);
}

void ScenePainter::PlaceSprites() {
    const auto fits = [&](const DrawList::SpriteUse& use) { return RegionOf(*use.sprite).has_value(); };
    if (!std::ranges::all_of(m_list.sprites, fits)) m_atlas.StartOver();
    for (const auto& [sprite, firstVertex] : m_list.sprites) {
        const Rect region = RegionOf(*sprite).value_or(Rect());
        for (EffectVertex& vertex : std::span(m_list.effects.vertices).subspan(firstVertex, 4)) {
            vertex.uv = glm::mix(region.min, region.max, vertex.uv);
        }
    }
}

std::optional<Rect> ScenePainter::RegionOf(const Sprite& sprite) {
    const Atlas::Key key{&sprite, 0};
    std::optional<Atlas::Region> region = m_atlas.Find(key);
    if (!region)
        region = m_atlas.Add(key, {sprite.Rasterize(SPRITE_PIXELS / std::max(sprite.Size().x, sprite.Size().y))});
    return region ? std::optional(region->uv) : std::nullopt;
}

// The software driver draws each pass at once and waits for it, which costs more than a small picture's pixels, so the
// first two passes are one.
void ScenePainter::Blur(BlurTarget& target, int passes) {
    for (int pass = 0; pass < passes;) {
        target.Flip().Bind();
        target.Current().Begin();
        const Vec2 pixel = 1.0f / Vec2(target.Current().Size());
        if (pass == 0 && passes > 1) {
            m_blurTwiceShader.Use().Set("reach", pixel);
            pass += 2;
        } else {
            m_blurShader.Use().Set("reach", (static_cast<float>(pass) + 0.5f) * pixel);
            ++pass;
        }
        CoverViewport();
    }
}

void ScenePainter::Present(Easel& easel, glm::ivec2 screenSize) { Present(easel, screenSize, CurrentProfile()); }

void ScenePainter::Present(Easel& easel, glm::ivec2 screenSize, const PostProcessProfile& profile) {
    if (easel.finished) {
        easel.scene.FinishInWindow();
        glViewport(0, 0, screenSize.x, screenSize.y);
        return;
    }
    const bool blooms = Blooms(profile);
    if (blooms) {
        easel.bloom.Current().Begin();
        easel.scene.Picture().Bind();
        m_highlightShader.Use().Set("reach", 0.25f / Vec2(easel.bloom.Current().Size()));
        CoverViewport();
        Blur(easel.bloom, BLOOM_BLURS);
        easel.bloom.Current().Picture().Bind(1);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    easel.scene.Picture().Bind();
    const GLint filter =
        easel.scene.Size() == screenSize && !blooms ? GL_NEAREST : GL_LINEAR; // the cheaper, where it will do
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_finish.Write(FinishBlock(profile, screenSize));
    m_finish.Bind();
    (blooms ? m_bloomFinishShader : m_finishShader).Use().Set("glow", 1).Set("bloom", profile.bloom);
    CoverViewport();
    m_noFinish.Bind(); // for whatever is drawn over it
}

void ScenePainter::CoverViewport() const { m_cover.Draw(0, 3); }

} // namespace vx
