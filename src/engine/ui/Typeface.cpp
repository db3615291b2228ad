#include "engine/ui/Typeface.h"

#include "engine/base/Log.h"

#include <bit>
#include <cstring>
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

// Where a letter's picture lies, in pixels: its swollen outline with a pixel to spare, and its shadow below it.
struct Box {
    Vec2 min;
    glm::ivec2 size;
};

Box BoxOf(FT_Outline& outline, float spread, int drop) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - spread) - Vec2(1, 1 + drop);
    return {min, glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + spread) + 1.0f - min};
}

// A letter's ink, one byte a pixel with rows from the top, over its box and `drop` rows above it: ink above the box
// still reaches into it when it is smeared down.
struct Ink {
    int width, height, drop;
    std::vector<std::uint8_t> alpha;

    Ink(const Box& box, int drop)
        : width(box.size.x), height(box.size.y + drop), drop(drop), alpha(std::size_t(width) * height) {}
    std::uint8_t* Row(int y) { return &alpha[std::size_t(y) * width]; }
};

// Adds the glyph's ink where it lies over the box or the rows above it.
void AddInk(Ink& ink, const Box& box, const FT_BitmapGlyphRec& glyph) {
    const int left = glyph.left - static_cast<int>(box.min.x);
    const int top = static_cast<int>(box.min.y) + box.size.y - glyph.top + ink.drop;
    const int fromX = std::max(0, -left), toX = std::min<int>(glyph.bitmap.width, ink.width - left);
    for (int y = std::max(0, -top); y < std::min<int>(glyph.bitmap.rows, ink.height - top); ++y) {
        const std::uint8_t* const from = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        std::uint8_t* const to = ink.Row(top + y) + left;
        for (int x = fromX; x < toX; ++x) to[x] = std::max(to[x], from[x]);
    }
}

// Gives every row the most ink of itself and the row `span` under it. Going down, the row read has not been written
// yet, so this can be done in place.
void TakeInkFromBelow(Ink& ink, int span) {
    for (int y = 0; y + span < ink.height; ++y) {
        std::uint8_t* const to = ink.Row(y);
        const std::uint8_t* const below = ink.Row(y + span);
        for (int x = 0; x < ink.width; ++x) to[x] = std::max(to[x], below[x]);
    }
}

// Smears the ink `drop` pixels down. A pixel of the box then has the most ink of the `drop + 1` pixels from it
// upwards: in `ink`, whose rows start `drop` higher, that is its own row and the `drop` rows under it. Each doubling
// step widens that run of rows to the largest power of two within `drop + 1`, and one step more with an overlap makes
// up the rest.
void SmearDown(Ink& ink) {
    const int rows = ink.drop + 1;
    int run = 1;
    for (; run * 2 <= rows; run *= 2) TakeInkFromBelow(ink, run);
    if (run < rows) TakeInkFromBelow(ink, rows - run);
}

// White, with the ink in its alpha. A pixel is written as one word, whose last byte is its highest.
Atlas::Picture WhiteWith(const Ink& ink, const Box& box) {
    static_assert(std::endian::native == std::endian::little);
    Atlas::Picture picture{
        {box.size.x, box.size.y, std::vector<std::uint8_t>(std::size_t(box.size.x) * box.size.y * 4)}, box.min};
    std::uint8_t* const out = picture.bitmap.pixels.data();
    for (std::size_t i = 0; i < picture.bitmap.pixels.size() / 4; ++i) {
        const std::uint32_t pixel = 0x00ffffffu | std::uint32_t(ink.alpha[i]) << 24;
        std::memcpy(out + i * 4, &pixel, 4);
    }
    return picture;
}

// Draws the plain and the swollen glyph into one ink, then smears it into the shadow: the same as drawing both at
// every pixel of the drop, at the cost of a few passes over the picture rather than `drop + 1` times each glyph.
Atlas::Picture RasterizeGlyph(FT_Face face, unsigned index, float extraSpread, const Typeface::Style& style) {
    FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {{1, 1, {0, 0, 0, 0}}};
    FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, ToFixed(TRACKING / 2 * style.size), 0);
    const float spread = style.spread + extraSpread;

    const Box box = BoxOf(slot->outline, spread, style.drop);
    Ink ink(box, style.drop);
    for (const float stroke : {0.0f, spread}) {
        FT_BitmapGlyph rendered = Render(slot, stroke);
        if (!rendered) continue;
        AddInk(ink, box, *rendered);
        FT_Done_Glyph(&rendered->root);
        if (spread <= 0) break;
    }
    SmearDown(ink);
    return WhiteWith(ink, box);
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
