#include "engine/ui/Typeface.h"

#include "engine/base/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace vx {
namespace {

// The display face is drawn heavier and wider apart than it was cut, to carry its outline.
constexpr float EXTRA_WEIGHT = 0.014f;
constexpr float TRACKING = 0.035f;

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

FT_BitmapGlyph Render(FT_GlyphSlot slot, float spread) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    if (spread > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(slot->library, &stroker);
        FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        return reinterpret_cast<FT_BitmapGlyph>(glyph);
    }
    FT_Done_Glyph(glyph);
    return nullptr;
}

// Adds the glyph's ink to the picture, `drop` pixels lower than its place.
void Stamp(Atlas::Picture& picture, const FT_BitmapGlyphRec& glyph, int drop) {
    Bitmap& target = picture.bitmap;
    const int left = glyph.left - static_cast<int>(picture.origin.x);
    const int top = static_cast<int>(picture.origin.y) + target.height - glyph.top + drop;
    for (int y = std::max(0, -top); y < std::min<int>(glyph.bitmap.rows, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min<int>(glyph.bitmap.width, target.width - left); ++x) {
            std::uint8_t& alpha = target.pixels[((top + y) * target.width + left + x) * 4 + 3];
            alpha = std::max(alpha, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
        }
    }
}

Atlas::Picture BlankPicture(FT_Outline& outline, float spread, int drop) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - spread) - Vec2(1, 1 + drop);
    const glm::ivec2 size = glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + spread) + 1.0f - min;
    Atlas::Picture picture{{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4, 255)}, min};
    for (std::size_t alpha = 3; alpha < picture.bitmap.pixels.size(); alpha += 4) picture.bitmap.pixels[alpha] = 0;
    return picture;
}

Atlas::Picture RasterizeGlyph(FT_Face face, unsigned index, float extraSpread, const Typeface::Style& style) {
    FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {{1, 1, {0, 0, 0, 0}}};
    FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, ToFixed(TRACKING / 2 * style.size), 0);
    const float spread = style.spread + extraSpread;

    Atlas::Picture picture = BlankPicture(slot->outline, spread, style.drop);
    for (const float stroke : {0.0f, spread}) {
        FT_BitmapGlyph ink = Render(slot, stroke);
        if (!ink) continue;
        for (int drop = 0; drop <= style.drop; ++drop) Stamp(picture, *ink, drop);
        FT_Done_Glyph(&ink->root);
        if (spread <= 0) break;
    }
    return picture;
}

// A face may be used by one thread at a time, and a library made its faces on one thread only: so each thread that
// draws letters beside the game opens the fonts for itself, for as long as it lives.
FT_Face FaceOnThisThread(const char* path) {
    struct Fonts {
        FT_Library library = nullptr;
        std::unordered_map<std::string, FT_Face> faces;
        Fonts() {
            if (FT_Init_FreeType(&library) != 0) Fail("cannot start FreeType");
        }
        ~Fonts() { FT_Done_FreeType(library); }
    };
    thread_local Fonts fonts;
    FT_Face& face = fonts.faces[path];
    if (!face && FT_New_Face(fonts.library, path, 0, &face) != 0) Fail("cannot open the font {}", path);
    return face;
}

} // namespace

Typeface::Typeface() {
    if (FT_Init_FreeType(&m_library) != 0) Fail("cannot start FreeType");
    m_display = Open(VEXHOLLOW_DISPLAY_FONT);
    m_fallback = Open(VEXHOLLOW_FALLBACK_FONT);
}

Typeface::~Typeface() { FT_Done_FreeType(m_library); }

FT_Face Typeface::Open(const char* path) {
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, path, 0, &face) != 0) Fail("cannot open the font {}", path);
    return face;
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t code) {
    if (const auto known = m_glyphs.find(code); known != m_glyphs.end()) return known->second;
    FT_Face face = FT_Get_Char_Index(m_display, code) != 0 ? m_display : m_fallback;
    // The face's own zero has a dot in it, and reads as an eight when it is small.
    const unsigned index = FT_Get_Char_Index(face, code == '0' ? 'O' : code);
    FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    return m_glyphs[code] = {face, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM + TRACKING};
}

float Typeface::Advance(char32_t code) { return GlyphOf(code).advance; }

float Typeface::ExtraSpread(const Glyph& glyph, const Style& style) const {
    return glyph.face == m_display ? EXTRA_WEIGHT * style.size : 0;
}

Atlas::Picture Typeface::Rasterize(char32_t code, const Style& style) {
    const Glyph& glyph = GlyphOf(code);
    return RasterizeGlyph(glyph.face, glyph.index, ExtraSpread(glyph, style), style);
}

std::function<Atlas::Picture()> Typeface::RasterizeLater(char32_t code, const Style& style) {
    const Glyph& glyph = GlyphOf(code);
    const char* const path = glyph.face == m_display ? VEXHOLLOW_DISPLAY_FONT : VEXHOLLOW_FALLBACK_FONT;
    return [path, index = glyph.index, extra = ExtraSpread(glyph, style), style] {
        return RasterizeGlyph(FaceOnThisThread(path), index, extra, style);
    };
}

} // namespace vx
