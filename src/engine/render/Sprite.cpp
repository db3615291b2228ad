/*
 * Takes the size and fixed borders of an SVG picture from the root element of its text, and turns
 * that text into RGBA pixels on request. The whole text is kept beside those numbers, so each
 * rasterizing parses the picture afresh for the size asked for. Both ways of rasterizing end in
 * one function that gets all it reads as arguments and touches no sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

#include <iterator>
#include <sstream>

namespace vx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The numbers in an attribute of the <svg> element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) Fail("not an SVG file");
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = fmt::format("{}=\"", attribute);
    const std::size_t found = root.find(opening);
    if (found == std::string_view::npos) return {};
    // Reading stops at the first thing that is not a number, at the latest the closing quote: "0 0
    // 96 96" gives four values, "0,0,96,96" only one.
    std::istringstream values{std::string(root.substr(found + opening.size()))};
    return {std::istream_iterator<float>(values), std::istream_iterator<float>()};
}

// Safe on any thread: the SVG loader keeps no state between calls, and SDL keeps its error text per thread.
Bitmap RasterizeSvg(const std::string& path, std::string_view svg, Vec2 size, float scale) {
    // 96 units at a scale of 1.5 become 144 pixels; the lower bound keeps a tiny scale from asking
    // for an empty picture.
    const glm::ivec2 wanted = glm::max(glm::round(size * scale), Vec2(1));
    SDL_RWops* const source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, wanted.x, wanted.y), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) Fail("{}: {}", path, IMG_GetError());

    // The loader rounds its size up, which can add an empty row or column.
    Bitmap bitmap{std::min(surface->w, wanted.x), std::min(surface->h, wanted.y)};
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width * 4);
    }
    return bitmap;
}

} // namespace

void Sprite::ReadText(const std::string& text) {
    m_svg = text;
    const std::vector<float> box = RootNumbers(text, "viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) Fail("the <svg> element needs a viewBox");
    m_size = {box[2], box[3]};

    const std::vector<float> border = RootNumbers(text, "data-border");
    if (border.empty()) return;
    if (border.size() == 3 || border.size() > 4) Fail("data-border takes one, two or four numbers");
    // The index wraps, so "8 12" gives 8 left and right, 12 top and bottom. Three numbers would
    // reuse the left one for the bottom, hence the check above.
    const auto side = [&](std::size_t index) { return border[index % border.size()]; };
    m_border = {side(0), side(1), side(2), side(3)};
}

Bitmap Sprite::Rasterize(float scale) const { return RasterizeSvg(Path(), m_svg, m_size, scale); }

std::function<Bitmap()> Sprite::RasterizeLater(float scale) const {
    return [path = Path(), svg = m_svg, size = m_size, scale] { return RasterizeSvg(path, svg, size, scale); };
}

} // namespace vx
