/*
 * Turns what a graphic paints into triangles for the overlay painter. The constructor settles how
 * the graphic maps to the screen and how many pixels a unit gets, and CanShow relies on that
 * result. Each drawing method has the painter use a picture first, then hands rectangles to
 * DrawQuad, which cuts them by the half-planes and the mask, colours the corners and adds a fan of
 * triangles. All quads share m_polygon as scratch space, so nothing in it lasts from one to the
 * next.
 */
#include "engine/ui/Brush.h"

#include "engine/platform/Device.h"
#include "engine/render/OverlayPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Typeface.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

constexpr float MAX_LETTER_PIXELS = 320;
constexpr float MAX_MAGNIFICATION = 2;
constexpr int SPRITE_SIZES_PER_DOUBLING = 3;

// Rounds up to one of a few sizes, so that something growing is not rasterised anew in every frame.
float StepUp(float value, float stepsPerDoubling) {
    // The 0.01 keeps rounding error from pushing a value already on a step up to the next. At 3
    // steps per doubling, 1.1 becomes 2^(1/3), about 1.26, while 1 stays 1. The value must be
    // above zero for the logarithm.
    return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling - 0.01f) / stepsPerDoubling);
}

// How many pixels one unit at the origin covers.
float PixelsPerUnitOf(const Mat4& toClip) {
    // An origin level with or behind the viewer has no usable size; 0 here ends in CanShow being
    // false.
    if (toClip[3].w <= 0) return 0;
    const Vec2 halfScreen = Device::Current().screenSize / 2.0f;
    return std::max(Length(Vec2(toClip[0]) * halfScreen), Length(Vec2(toClip[1]) * halfScreen)) / toClip[3].w;
}

// Its size in half pixels, below the letter and its outline and shadow as shares of the size (Atlas::Key), so that
// another size of the same letter can stand in for it.
std::uint64_t LetterKey(char32_t code, float pixels, float outline, float shadow) {
    // A share takes 11 bits: the clamp stops at 1.99, which gives 2037, below 2048. The 21 bits
    // for the code hold any Unicode character. Without these limits one part would spill into the
    // next.
    const auto share = [](float value) { return static_cast<std::uint64_t>(std::clamp(value, 0.0f, 1.99f) * 1024); };
    const int codeAt = Atlas::SIZE_BITS, outlineAt = codeAt + 21, shadowAt = outlineAt + 11;
    return static_cast<std::uint64_t>(pixels * 2) | std::uint64_t(code) << codeAt | share(outline) << outlineAt |
           share(shadow) << shadowAt;
}

} // namespace

// The drawn scale and shift apply after the object's own matrix. m_toClip is computed from
// m_toWorld, so it must stay declared after it.
Brush::Brush(OverlayPainter& painter, const UiElement& element, const Mat4& projection)
    : m_painter(painter),
      m_element(element),
      m_gradient(element.object->GetComponent<GradientEffect>()),
      m_toWorld(glm::scale(glm::translate(Mat4(1), element.drawnShift), Vec3(element.drawnScale)) *
                element.object->Matrix()),
      m_toClip(projection * m_toWorld) {
    if (m_gradient && !m_gradient->IsEnabled()) m_gradient = nullptr;
    m_onPixelGrid = !element.root->IsInWorld() && Distance(Vec2(m_toWorld[0]), {1, 0}) < 1e-3f &&
                    Distance(Vec2(m_toWorld[1]), {0, 1}) < 1e-3f;
    const float zoom = PixelsPerUnitOf(m_toClip) / Canvas::PixelsPerUnit();
    // Whatever pops in or out passes through every scale, and does so too fast to need its own sharp pictures.
    const float steadyZoom = element.root->IsInWorld() ? zoom : std::clamp(zoom, 0.5f, MAX_MAGNIFICATION);
    // A zoom of 1.3 off the grid is stepped up to 2. At almost no zoom the field keeps its 0,
    // which also spares StepUp a logarithm of zero.
    if (zoom > 1e-3f) m_pixelsPerUnit = Canvas::PixelsPerUnit() * (m_onPixelGrid ? 1 : StepUp(steadyZoom, 1));
}

bool Brush::CanShow() const {
    return m_pixelsPerUnit > 0 && glm::all(glm::lessThan(m_element.clip.min, m_element.clip.max));
}

void Brush::SetColor(Color color) { m_color = color * m_element.tint; }

void Brush::Within(const HalfPlane& first, const HalfPlane& second, const std::function<void()>& paint) {
    // Nested calls stack their cuts, and each takes its own pair off the end again.
    m_cuts.insert(m_cuts.end(), {first, second});
    paint();
    m_cuts.resize(m_cuts.size() - 2);
}

Vec2 Brush::OnPixel(Vec2 point) const {
    if (!m_onPixelGrid) return point;
    const Vec2 origin = m_toWorld[3];
    // Rounds in world space, where the pixels lie, then goes back. With 2 pixels per unit and the
    // origin at 0, 0.3 becomes 0.5. The extra 0.001 sends points a hair under half a pixel up like
    // the others.
    return glm::floor((point + origin) * m_pixelsPerUnit + 0.501f) / m_pixelsPerUnit - origin;
}

void Brush::Fill(const Rect& area) {
    const auto white = [] { return Atlas::Picture{{1, 1, {255, 255, 255, 255}}}; };
    // Both corners take the centre of the white picture, so sampling keeps away from its edges.
    const Vec2 uv = m_painter.Use({nullptr, 0}, white).uv.Center();
    DrawQuad(area, {uv, uv});
}

Rect Brush::UvOf(const Sprite& sprite, float unitsPerSpriteUnit) {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    const float scale = StepUp(unitsPerSpriteUnit, SPRITE_SIZES_PER_DOUBLING) * m_pixelsPerUnit;
    return m_painter.Use(sprite, std::clamp(RoundToInt(longest * scale), 1, Atlas::MAX_PICTURE_SIZE)).uv;
}

void Brush::DrawSprite(const Sprite& sprite, const Rect& area) {
    const Vec2 scale = area.Size() / sprite.Size();
    // The larger scale picks the picture size, so the more stretched axis stays sharp.
    if (scale.x > 0 && scale.y > 0) DrawQuad(area, UvOf(sprite, std::max(scale.x, scale.y)));
}

void Brush::DrawSliced(const Sprite& sprite, const Rect& area, float borderScale) {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    // Borders that do not fit shrink together, so that corners stay round.
    const Insets& border = sprite.Border();
    // The lower limit avoids dividing by zero for a sprite without borders. Borders totalling 40
    // across an area of 20 give 0.5; the middle slices are then empty and DrawQuad skips them.
    const Vec2 fitting = area.Size() / glm::max(border.Total(), Vec2(1e-3f));
    const float scale = std::min({borderScale, fitting.x, fitting.y});
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};

    const Rect uv = UvOf(sprite, scale);
    const Vec2 uvPerUnit = uv.Size() / sprite.Size();
    const std::array points{OnPixel(area.min), OnPixel(area.min) + low * scale, OnPixel(area.max) - high * scale,
                            OnPixel(area.max)};
    const std::array uvs{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    const auto slice = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) DrawQuad(slice(points, column, row), slice(uvs, column, row));
    }
}

void Brush::DrawTexture(const RenderTexture& texture, const Rect& area) {
    m_painter.Use(texture);
    DrawQuad(area, {{0, 0}, {1, 1}});
}

void Brush::DrawLetter(char32_t code, Vec2 pen, float size, float outline, float shadow) {
    if (code == ' ' || size <= 0) return;
    // Half-pixel steps match what LetterKey stores: 10.2 pixels become 10. Letters above the
    // maximum reuse the largest picture and are stretched below, so 500 pixels are drawn from 320.
    const float pixels = std::clamp(std::round(size * m_pixelsPerUnit * 2) / 2, 1.0f, MAX_LETTER_PIXELS);
    const Typeface::Style style{pixels, outline * pixels, RoundToInt(shadow * pixels)};
    Typeface& typeface = World::Get<Typeface>();
    const Atlas::Region region = m_painter.UseSized(
        {&typeface, LetterKey(code, pixels, outline, shadow)}, [&] { return typeface.Rasterize(code, style); },
        [&] { return typeface.RasterizeLater(code, style); });
    const float unitsPerPixel = m_onPixelGrid && pixels < MAX_LETTER_PIXELS ? 1 / m_pixelsPerUnit : size / pixels;
    pen = OnPixel(pen);
    DrawQuad({pen + region.box.min * unitsPerPixel, pen + region.box.max * unitsPerPixel}, region.uv);
}

void Brush::Cut(std::vector<Corner>& polygon, const std::function<float(Vec2)>& depthInside) {
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depthInside(corner.point) >= 0; })) return;
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depthInside(from.point);
        const float toDepth = depthInside(to.point);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // One depth is negative and the other is not, so the divisor is never zero. Depths of 3
        // and -1 cross at 0.75 of the edge. This needs a depth that changes evenly along the edge.
        const float crossing = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.point, to.point, crossing), Lerp(from.uv, to.uv, crossing)});
    }
    polygon = std::move(kept);
}

// Cutting the polygons, rather than setting a scissor, keeps a whole screen in one batch.
void Brush::CutToMask() {
    const Rect& clip = m_element.clip;
    if (clip.max.x == UNLIMITED) return;
    for (const int axis : {0, 1}) {
        // Measured in world space, where the mask's sides follow the axes, so a turned graphic is
        // cut correctly too.
        Cut(m_polygon, [&](Vec2 point) { return ToWorld(point)[axis] - clip.min[axis]; });
        Cut(m_polygon, [&](Vec2 point) { return clip.max[axis] - ToWorld(point)[axis]; });
    }
}

void Brush::DrawQuad(const Rect& area, const Rect& uv) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    m_polygon = {{area.min, uv.min},
                 {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                 {area.max, uv.max},
                 {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    for (const HalfPlane& cut : m_cuts) {
        Cut(m_polygon, [&](Vec2 point) { return glm::dot(point - cut.point, cut.normal); });
    }
    CutToMask();

    const auto vertex = [&](const Corner& corner) {
        const Color color = m_gradient ? m_color * m_gradient->At(corner.point, m_element.area) : m_color;
        const float alpha = Clamp01(color.a);
        // Colour is multiplied by alpha beforehand; a glowing vertex then passes alpha 0, so that
        // blending adds its light without covering what is below.
        return OverlayPainter::Vertex{
            m_toClip * Vec4(corner.point, 0, 1), corner.uv, {Vec3(color.ToVec4()) * alpha, m_glowing ? 0 : alpha}};
    };
    // A fan suffices because straight cuts leave a rectangle convex. A polygon cut away entirely
    // adds no triangles.
    for (std::size_t i = 2; i < m_polygon.size(); ++i) {
        m_painter.AddTriangle(vertex(m_polygon[0]), vertex(m_polygon[i - 1]), vertex(m_polygon[i]));
    }
}

} // namespace vx
