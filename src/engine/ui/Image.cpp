/*
 * Paints an image whole, partly filled or with a glint over it. Paint settles the rectangle, then
 * PaintFilled picks the way to cut it and ends in PaintWhole, which draws the sprite or plain
 * colour. Partial fills mostly draw the full picture between two half-planes, so it is cut rather
 * than squeezed. The glint goes through PaintFilled as well, and so stays within the filled part.
 */
#include "engine/ui/Image.h"

#include "engine/base/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Brush.h"

namespace vx {
namespace {

const Vec2 SHINE_DIRECTION{0.89f, -0.45f};
constexpr float SHINE_STRENGTH = 0.3f;
constexpr float SHINE_WIDTH = 0.22f; // of the image's shorter side, for the brightest of the bands
constexpr int SHINE_BANDS = 2;

Rect FitInside(const Rect& area, Vec2 shape) {
    // The smaller scale fits both ways: a 50 x 50 shape in a 200 x 100 area gets scale 2 and
    // becomes 100 x 100, centred.
    const Vec2 scale = area.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

Rect FilledPart(Rect area, FillFrom from, float fill) {
    const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
    const float missing = area.Size()[axis] * (1 - fill);
    // The edge opposite the start moves: a width of 200 filled to 0.25 from the left loses 150 on
    // its right.
    if (from == FillFrom::Left || from == FillFrom::Bottom) {
        area.max[axis] -= missing;
    } else {
        area.min[axis] += missing;
    }
    return area;
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("fill", &Image::m_fill)
        .Field("fillFrom", &Image::m_fillFrom)
        .Field("borderScale", &Image::m_borderScale)
        .Field("keepAspect", &Image::m_keepAspect)
        .Method("SetSprite", &Image::SetSprite);
}

void Image::Paint(Brush& brush, const Rect& area) const {
    if (m_fill <= 0) return;
    const bool keepsShape = m_sprite && m_keepAspect && !m_sprite->IsSliced();
    const Rect shown = keepsShape ? FitInside(area, m_sprite->Size()) : area;
    PaintFilled(brush, shown);

    const Ref<ShineEffect> shine = GetComponent<ShineEffect>();
    if (const auto progress = shine ? shine->Progress() : std::nullopt) PaintShine(brush, shown, *progress);
}

void Image::PaintShine(Brush& brush, const Rect& area, float progress) const {
    const float width = std::min(area.Size().x, area.Size().y) * SHINE_WIDTH;
    // Half the rectangle's extent along the glint's direction plus half the widest band, so that a
    // sweep starts and ends outside the image. This relies on the direction having a length of
    // about 1.
    const float reach = glm::dot(area.Size(), glm::abs(SHINE_DIRECTION)) / 2 + width * SHINE_BANDS / 2;
    const Vec2 middle = area.Center() + SHINE_DIRECTION * SmoothStep(-reach, reach, progress);
    // Glow and the new colour are not undone here, so the shine has to be painted last.
    brush.Glow();
    brush.SetColor(Color{}.WithAlpha(SHINE_STRENGTH * ShownColor().a));
    // The second band is twice as wide about the same middle, so the two overlap there and the
    // glint fades outwards.
    for (int band = 1; band <= SHINE_BANDS; ++band) {
        const Vec2 half = SHINE_DIRECTION * width * static_cast<float>(band) / 2.0f;
        brush.Within({middle - half, half}, {middle + half, -half}, [&] { PaintFilled(brush, area); });
    }
}

void Image::PaintFilled(Brush& brush, const Rect& area) const {
    if (m_fill >= 1) return PaintWhole(brush, area);
    if (m_fillFrom == FillFrom::Clockwise || m_fillFrom == FillFrom::CounterClockwise) return PaintSector(brush, area);

    const Rect part = FilledPart(area, m_fillFrom, m_fill);
    // A sliced bar keeps its rounded end as it empties.
    if (m_sprite && m_sprite->IsSliced()) return PaintWhole(brush, part);
    const Vec2 along = part.Size().x < area.Size().x ? Vec2(1, 0) : Vec2(0, 1);
    brush.Within({part.min, along}, {part.max, -along}, [&] { PaintWhole(brush, area); });
}

// As two wedges, since half-planes can only bound what is convex.
void Image::PaintSector(Brush& brush, const Rect& area) const {
    const float side = m_fillFrom == FillFrom::Clockwise ? 1 : -1;
    // The direction in which the fill advances at a given turn from the top. Clockwise at 0.25,
    // the wedge keeps what is right of the centre and above it: the top right quarter.
    const auto ahead = [&](float turns) { return Vec2(side * std::cos(turns * 2 * PI), -std::sin(turns * 2 * PI)); };
    for (const float start : {0.0f, 0.5f}) {
        // Up to half a turn one wedge is enough. Without this stop, a clockwise fill of 0.25 would
        // show the top left quarter as well.
        if (m_fill <= start) break;
        brush.Within({area.Center(), ahead(start)}, {area.Center(), -ahead(std::min(m_fill, start + 0.5f))},
                     [&] { PaintWhole(brush, area); });
    }
}

void Image::PaintWhole(Brush& brush, const Rect& area) const {
    if (!m_sprite) {
        brush.Fill(area);
    } else if (m_sprite->IsSliced()) {
        brush.DrawSliced(*m_sprite, area, m_borderScale);
    } else {
        brush.DrawSprite(*m_sprite, area);
    }
}

void TextureImage::Describe(TypeBuilder<TextureImage>& type) {
    type.Base<Graphic>().Field("texture", &TextureImage::m_texture);
}

void TextureImage::Paint(Brush& brush, const Rect& area) const {
    if (m_texture) brush.DrawTexture(*m_texture, area);
}

} // namespace vx
