#pragma once

#include "engine/render/Sprite.h"

#include <functional>

namespace vx {

class GradientEffect;
class OverlayPainter;
class RenderTexture;
struct UiElement;

// What a graphic paints with. It works in the graphic's own space, and adds the tint, the gradient and the mask that
// the graphic is under.
class Brush {
public:
    // The side of a line that `normal` points to.
    struct HalfPlane {
        Vec2 point, normal;
    };

    Brush(OverlayPainter& painter, const UiElement& element, const Mat4& projection);

    // False when nothing that it paints could be seen.
    bool CanShow() const;
    void SetColor(Color color);
    // From now on it brightens what is there instead of covering it.
    void Glow() { m_glowing = true; }
    // Keeps whatever `paint` draws inside both half-planes.
    void Within(const HalfPlane& first, const HalfPlane& second, const std::function<void()>& paint);
    // The nearest point that falls on a whole pixel, if the graphic is neither scaled nor turned.
    Vec2 OnPixel(Vec2 point) const;

    void Fill(const Rect& area);
    void DrawSprite(const Sprite& sprite, const Rect& area);
    void DrawSliced(const Sprite& sprite, const Rect& area, float borderScale);
    void DrawTexture(const RenderTexture& texture, const Rect& area);
    // `outline` and `shadow` are fractions of the size.
    void DrawLetter(char32_t code, Vec2 pen, float size, float outline, float shadow);

private:
    struct Corner {
        Vec2 point, uv;
    };

    static void Cut(std::vector<Corner>& polygon, const std::function<float(Vec2)>& depthInside);
    Rect UvOf(const Sprite& sprite, float unitsPerSpriteUnit);
    void DrawQuad(const Rect& area, const Rect& uv);
    void CutToMask();
    Vec3 ToWorld(Vec2 point) const { return m_toWorld * Vec4(point, 0, 1); }

    OverlayPainter& m_painter;
    const UiElement& m_element;
    const GradientEffect* m_gradient;
    Mat4 m_toWorld;
    Mat4 m_toClip;
    float m_pixelsPerUnit = 0;
    bool m_onPixelGrid = false;
    Color m_color;
    bool m_glowing = false;
    std::vector<HalfPlane> m_cuts;
    std::vector<Corner> m_polygon;
};

} // namespace vx
