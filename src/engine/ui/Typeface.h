#pragma once

#include "engine/render/Atlas.h"
#include "engine/scene/World.h"

#include <functional>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace vx {

// The game's lettering: a display face, with a fallback for the characters it lacks. Measures are fractions of the
// font size.
class Typeface : public System {
public:
    static constexpr float CAP_HEIGHT = 0.73f;

    // In pixels. With `spread` a letter is swollen on all sides and with `drop` smeared downwards: that is its outline
    // and its shadow.
    struct Style {
        float size = 0;
        float spread = 0;
        int drop = 0;
    };

    Typeface();
    ~Typeface() override;
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float Advance(char32_t code);
    // White, with the letter in its alpha.
    Atlas::Picture Rasterize(char32_t code, const Style& style);
    // The same, for another thread, with fonts of its own.
    std::function<Atlas::Picture()> RasterizeLater(char32_t code, const Style& style);

private:
    struct Glyph {
        FT_FaceRec_* face;
        unsigned index;
        float advance;
    };

    FT_FaceRec_* Open(const char* path);
    const Glyph& GlyphOf(char32_t code);
    float ExtraSpread(const Glyph& glyph, const Style& style) const;

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_display = nullptr;
    FT_FaceRec_* m_fallback = nullptr;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace vx
