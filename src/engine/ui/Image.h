#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vx {

class RenderTexture;

// The edge that a partly filled image grows from. The round kinds start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A sprite, or without one a plain colour. A sliced sprite stretches between its borders, which "borderScale" thins or
// thickens; any other keeps its shape inside the rectangle, unless "keepAspect" is off. "fill" from 0 to 1 shows a
// part.
//
//     "Image": { "sprite": "@art/ui/ring", "color": "#ffd23f", "fill": 0.25, "fillFrom": "Clockwise" }
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }
    float FillAmount() const { return m_fill; }
    void SetFillAmount(float fill) { m_fill = Clamp01(fill); }
    void SetFillFrom(FillFrom from) { m_fillFrom = from; }

    void Paint(Brush& brush, const Rect& area) const override;

private:
    void PaintFilled(Brush& brush, const Rect& area) const;
    void PaintSector(Brush& brush, const Rect& area) const;
    void PaintShine(Brush& brush, const Rect& area, float progress) const;
    void PaintWhole(Brush& brush, const Rect& area) const;

    Ref<Sprite> m_sprite;
    float m_fill = 1;
    FillFrom m_fillFrom = FillFrom::Left;
    float m_borderScale = 1;
    bool m_keepAspect = true;
};

// Shows what a camera drew into a render "texture".
class TextureImage : public Graphic {
public:
    static void Describe(TypeBuilder<TextureImage>& type);

    Ref<RenderTexture> Texture() const { return m_texture; }
    void SetTexture(Ref<RenderTexture> texture) { m_texture = std::move(texture); }

    void Paint(Brush& brush, const Rect& area) const override;

private:
    Ref<RenderTexture> m_texture;
};

} // namespace vx
