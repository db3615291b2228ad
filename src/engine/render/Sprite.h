#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <cstdint>
#include <functional>

namespace vx {

// RGBA pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A picture: an SVG file under content/art, drawn at whatever size it is shown. Paths, shapes, strokes and gradients
// (write y2="100%", not "1") work; text, <use>, clipping and filters do not. One that stretches as nine slices gives
// the widths of its fixed borders, as one number, "x y" or "left top right bottom":
//
//     <svg viewBox="0 0 96 96" data-border="40 40 40 48">
class Sprite : public Asset {
public:
    Vec2 Size() const { return m_size; }
    const Insets& Border() const { return m_border; }
    bool IsSliced() const { return m_border.Total() != Vec2(0); }
    // `scale` is in pixels per unit of the file.
    Bitmap Rasterize(float scale) const;
    // The same, holding copies of all that it reads, for another thread while the sprite may be unloaded.
    std::function<Bitmap()> RasterizeLater(float scale) const;

private:
    void ReadText(const std::string& text) override;

    std::string m_svg;
    Vec2 m_size;
    Insets m_border;
};

} // namespace vx
