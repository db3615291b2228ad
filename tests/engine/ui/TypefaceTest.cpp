#include "engine/ui/Typeface.h"
#include "support/Checksum.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

std::uint64_t ChecksumOf(const std::vector<Atlas::Picture>& pictures) {
    Checksum checksum;
    for (const Atlas::Picture& picture : pictures) {
        const int box[] = {picture.bitmap.width, picture.bitmap.height, static_cast<int>(picture.origin.x),
                           static_cast<int>(picture.origin.y)};
        checksum.Add(box, sizeof box);
        checksum.Add(picture.bitmap.pixels.data(), picture.bitmap.pixels.size());
    }
    return checksum.sum;
}

// Letters of both faces (the hearts and stars are the fallback's), round and straight, with holes and thin parts.
constexpr char32_t LETTERS[] = U"Ag0W!7ae?\u2665\u2605";
constexpr float SIZES[] = {9, 21.5f, 42, 95, 320};

// The checksums were taken from pictures made by stamping the plain and the swollen glyph once for each pixel of the
// drop, which is plainly right: any change in how a letter is made has to give the same bytes. They also change with
// the fonts' files or FreeType's version, and may then be taken again from screenshots that look right.
TEST(Typeface, LettersAreTheSamePicturesAtEverySizeOutlineAndShadow) {
    struct Case {
        float outline, shadow; // fractions of the size, as the game's texts give them
        std::uint64_t checksums[std::size(SIZES)];
    };
    const Case cases[] = {
        {0,
         0,
         {3506987501287095894u, 9174693363741628392u, 1862330476230583413u, 6749812925477561824u,
          4525962263064910067u}},
        {0.085f,
         0.07f,
         {4534664986356666694u, 10071472278160500810u, 13098883774749360619u, 7184769283490398822u,
          8046826149683169870u}},
        {0.12f,
         0,
         {7118043943037674965u, 16355864878378998853u, 11089856204155653120u, 8565252369968138552u,
          5382123445847392195u}},
        {0,
         0.09f,
         {1796148960981979544u, 9012842825732217621u, 10266081498346502409u, 15344547819362137704u,
          3449787381504825923u}},
    };
    Typeface typeface;
    for (const Case& expected : cases) {
        for (std::size_t size = 0; size < std::size(SIZES); ++size) {
            const float pixels = SIZES[size];
            const Typeface::Style style{pixels, expected.outline * pixels,
                                        static_cast<int>(std::lround(expected.shadow * pixels))};
            std::vector<Atlas::Picture> pictures;
            for (const char32_t letter : std::u32string_view(LETTERS))
                pictures.push_back(typeface.Rasterize(letter, style));
            EXPECT_EQ(ChecksumOf(pictures), expected.checksums[size])
                << "at " << pixels << " px, outline " << expected.outline << ", shadow " << expected.shadow;
        }
    }
}

} // namespace
} // namespace vx
