#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

// FNV-1a: bytes that must stay the same, in one number.
struct Checksum {
    std::uint64_t sum = 0xcbf29ce484222325;

    void Add(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) sum = (sum ^ static_cast<const std::uint8_t*>(data)[i]) * 0x100000001b3;
    }
};

} // namespace vx
