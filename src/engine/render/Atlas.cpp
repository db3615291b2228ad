/*
 * Packs pictures into shelves, which are rows of fixed height filled from left to right and
 * stacked from the top row of the texture data down. Pad prepares the pixels without touching
 * OpenGL; Add reserves a place, uploads them and records the region under its key. Single pictures
 * are never removed: when Add finds no room, StartOver or Forget empties the whole atlas, and
 * regions handed out earlier no longer hold.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Gl.h"

#include <bit>
#include <cstring>

namespace vx {
namespace {

// Rounding heights up to this step lets pictures of slightly different heights share a shelf.
constexpr int SHELF_STEP = 8;

// Each pixel is taken as one word, whose highest byte is its alpha, so that many can be done at once.
void Premultiply(const std::uint8_t* from, std::uint8_t* to, int pixels) {
    static_assert(std::endian::native == std::endian::little);
    for (int i = 0; i < pixels * 4; i += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, from + i, 4);
        const std::uint32_t alpha = pixel >> 24;
        // The shift back comes last, after the division. A channel of 200 with alpha 128 becomes
        // 200 * 128 / 255 = 100.
        const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * alpha / 255 << shift; };
        pixel = channel(0) | channel(8) | channel(16) | alpha << 24;
        std::memcpy(to + i, &pixel, 4);
    }
}

// Repeats the outermost pixels once, so that filtering never reaches a neighbour. Rows are made whole and copied,
// which leaves the loop over the pixels plain enough to be done many pixels at a time.
std::vector<std::uint8_t> PaddedAndPremultiplied(const Bitmap& bitmap) {
    // One extra pixel on each side, at four bytes a pixel.
    const std::size_t rowSize = (bitmap.width + 2) * 4;
    std::vector<std::uint8_t> padded(rowSize * (bitmap.height + 2));
    const auto row = [&](int y) { return &padded[(y + 1) * rowSize]; };
    for (int y = 0; y < bitmap.height; ++y) {
        Premultiply(&bitmap.pixels[std::size_t(y) * bitmap.width * 4], row(y) + 4, bitmap.width);
        std::memcpy(row(y), row(y) + 4, 4);
        std::memcpy(row(y) + rowSize - 4, row(y) + rowSize - 8, 4);
    }
    // Copied only once the rows have their side borders, so that the corners are filled as well.
    std::memcpy(row(-1), row(0), rowSize);
    std::memcpy(row(bitmap.height), row(bitmap.height - 1), rowSize);
    return padded;
}

} // namespace

Atlas::Atlas(int firstSize) : m_firstSize(firstSize) { StartOver(); }

Atlas::~Atlas() = default;

unsigned Atlas::Texture() const { return m_texture->Id(); }

void Atlas::StartOver() {
    Forget();
    // Keeps the first size as the limit if the query leaves the value alone.
    GLint limit = m_firstSize;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // Starts at the first size and doubles with each call up to the limit: 2048, then 4096, then
    // 4096 again.
    const int size = std::min(std::max(m_size * 2, m_firstSize), std::min(limit, LARGEST_SIZE));
    // At an unchanged size the texture is kept. Its old pixels stay until overwritten, but no
    // region leads to them.
    if (std::exchange(m_size, size) != size) m_texture = std::make_unique<gl::Texture>(glm::ivec2(size));
}

void Atlas::Forget() {
    m_shelves.clear();
    m_regions.clear();
}

std::optional<Atlas::Region> Atlas::Find(const Key& key) const {
    const auto found = m_regions.find(key);
    return found == m_regions.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Atlas::Region> Atlas::FindNearest(const Key& key) const {
    constexpr std::uint64_t SIZE = (std::uint64_t(1) << SIZE_BITS) - 1;
    // With the size in the lowest bits, all sizes of one form lie side by side in the map, so the
    // nearest must be one of the key's two neighbours.
    const auto above = m_regions.lower_bound(key);
    const auto below = above == m_regions.begin() ? m_regions.end() : std::prev(above);
    const auto isOfIt = [&](auto found) {
        return found != m_regions.end() && found->first.first == key.first &&
               (found->first.second & ~SIZE) == (key.second & ~SIZE);
    };
    const auto distance = [&](auto found) {
        // The numbers are unsigned, so the smaller is taken from the larger to keep the difference
        // from wrapping.
        return std::max(found->first.second, key.second) - std::min(found->first.second, key.second);
    };
    if (!isOfIt(above) && !isOfIt(below)) return std::nullopt;
    // On a tie the larger picture wins, and is scaled down rather than up.
    const auto nearest = !isOfIt(below) || (isOfIt(above) && distance(above) <= distance(below)) ? above : below;
    Region region = nearest->second;
    // If 32 is wanted and 48 is found, the box shrinks to two thirds. The uv stays, as it names
    // the pixels that are really there.
    const float scale = static_cast<float>(key.second & SIZE) / static_cast<float>(nearest->first.second & SIZE);
    region.box = {region.box.min * scale, region.box.max * scale};
    return region;
}

Atlas::Padded Atlas::Pad(const Picture& picture) {
    return {{picture.bitmap.width, picture.bitmap.height}, picture.origin, PaddedAndPremultiplied(picture.bitmap)};
}

std::optional<Atlas::Region> Atlas::Add(const Key& key, const Padded& picture) {
    const auto corner = Reserve(picture.size + 2);
    if (!corner) return std::nullopt;

    m_texture->Write(*corner, picture.size + 2, picture.pixels.data());
    // Skips the border pixel, so that the region covers the picture alone.
    const Vec2 topLeft = Vec2(*corner + 1) / static_cast<float>(m_size);
    const Vec2 bottomRight = Vec2(*corner + 1 + picture.size) / static_cast<float>(m_size);
    // Rows run from the top down, so the bottom left corner has the larger v.
    return m_regions[key] = {{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
                             {picture.origin, picture.origin + Vec2(picture.size)}};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        // The upper bound keeps low pictures from wasting tall shelves. A picture 21 high, border
        // included, rounds to 24 and accepts shelves from 24 to 36.
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= m_size;
    });
    if (shelf == m_shelves.end()) {
        const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
        // Checked before anything changes, so a picture that does not fit leaves the shelves as
        // they were.
        if (y + height > m_size || size.x > m_size) return std::nullopt;
        // Inserting may move the vector's storage, so the iterator is taken anew.
        shelf = m_shelves.insert(shelf, {y, height, 0});
    }
    // The old fill mark is the picture's left edge, and the mark moves on by its width.
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

} // namespace vx
