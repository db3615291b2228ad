/*
 * Pads pictures of random bytes with Atlas::Pad and compares size, origin and a checksum of the
 * result with known values.
 */
#include "engine/render/Atlas.h"
#include "support/Checksum.h"

#include <gtest/gtest.h>

#include <random>

namespace vx {
namespace {

// The checksums were taken from padding that read every pixel through clamped coordinates, which is plainly right.
TEST(Atlas, PicturesArePaddedWithTheirEdgesAndPremultiplied) {
    struct Case {
        glm::ivec2 size;
        std::uint64_t checksum;
    };
    const Case cases[] = {{{1, 1}, 3494153619487279827u},   {{1, 7}, 17808216859748689792u},
                          {{7, 1}, 689789736806352121u},    {{2, 2}, 4771159353124635813u},
                          {{33, 20}, 7475009898966069382u}, {{301, 5}, 8222379019102218488u}};
    // One generator with a fixed seed runs through all cases, so adding, removing or reordering a
    // case changes the bytes, and with them the checksums, of those after it.
    std::mt19937 random(33);
    for (const Case& expected : cases) {
        Atlas::Picture picture{{expected.size.x, expected.size.y, {}}, {3, -4}};
        for (int i = 0; i < expected.size.x * expected.size.y * 4; ++i) {
            picture.bitmap.pixels.push_back(static_cast<std::uint8_t>(random()));
        }
        const Atlas::Padded padded = Atlas::Pad(picture);
        EXPECT_EQ(padded.size, expected.size);
        EXPECT_EQ(padded.origin, picture.origin);
        // The border is one pixel on each side, at four bytes a pixel: a 1 x 1 picture becomes 3 x
        // 3, or 36 bytes.
        ASSERT_EQ(padded.pixels.size(), std::size_t(expected.size.x + 2) * (expected.size.y + 2) * 4);
        Checksum checksum;
        checksum.Add(padded.pixels.data(), padded.pixels.size());
        EXPECT_EQ(checksum.sum, expected.checksum) << expected.size.x << " x " << expected.size.y;
    }
}

} // namespace
} // namespace vx
