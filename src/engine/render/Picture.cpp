/*
 * Reads single pixels out of a picture and writes the whole of it to disk as PNG or TGA. The rows
 * lie bottom first in memory, so the PNG writer turns them over on the way, while the TGA writer
 * can keep their order.
 */
#include "engine/render/Picture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL_image.h>

namespace vx {
namespace {

constexpr int CHANNELS = 4;

} // namespace

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        // x must stay below width, since at() only checks the end of the whole array: with width
        // 10, (10, 0) reads byte 40, which belongs to (0, 1).
        return static_cast<float>(rgba.at((y * width + x) * CHANNELS + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const int pitch = width * CHANNELS;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface) Fail("cannot write {}: {}", file.string(), SDL_GetError());
    for (int y = 0; y < height; ++y) {
        // SDL's rows start at the top: with height 3, y = 0 goes to row 2. The step is the
        // surface's own pitch, as SDL may pad its rows.
        auto* const row = static_cast<std::uint8_t*>(surface->pixels) + (height - 1 - y) * surface->pitch;
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &rgba[y * pitch], pitch, SDL_PIXELFORMAT_RGB24, row,
                          surface->pitch);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write {}: {}", file.string(), IMG_GetError());
}

void Picture::SaveTga(const std::filesystem::path& file) const {
    constexpr std::size_t HEADER_SIZE = 18, KIND_AT = 2, WIDTH_AT = 12, HEIGHT_AT = 14, DEPTH_AT = 16;
    constexpr char UNCOMPRESSED_COLOR = 2, BITS_PER_PIXEL = 24;

    // The zeros matter too: a zero in the last header byte tells readers that the first row is the
    // bottom one.
    std::string bytes(HEADER_SIZE, 0);
    bytes[KIND_AT] = UNCOMPRESSED_COLOR;
    bytes[DEPTH_AT] = BITS_PER_PIXEL;
    // Both sizes are stored low byte first: 800 is 0x320, so 0x20 and then 0x03.
    for (const auto& [at, value] : {std::pair(WIDTH_AT, width), std::pair(HEIGHT_AT, height)}) {
        bytes[at] = static_cast<char>(value & 0xff);
        bytes[at + 1] = static_cast<char>(value >> 8);
    }
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += CHANNELS) {
        // TGA keeps its colours as blue, green, red.
        for (const int channel : {2, 1, 0}) bytes += static_cast<char>(rgba[pixel + channel]);
    }
    WriteFile(file, bytes);
}

} // namespace vx
