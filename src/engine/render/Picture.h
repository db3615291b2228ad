#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>

namespace vx {

// Pixels read back from the screen or from a render texture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // the bottom row first

    // From the bottom left, as screen positions are.
    Color At(int x, int y) const;
    // Both leave out the alpha channel, and throw on failure.
    void SavePng(const std::filesystem::path& file) const;
    void SaveTga(const std::filesystem::path& file) const;
};

} // namespace vx
