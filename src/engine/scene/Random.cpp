/*
 * Draws floats, integers and points from one 64-bit state that moves on with each draw, so equal
 * seeds followed by equal calls give equal results.
 */
#include "engine/scene/Random.h"

namespace vx {

// SplitMix64
std::uint64_t RandomSequence::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSequence::Value() {
    constexpr std::uint64_t LARGEST = (1 << 24) - 1; // as many steps as a float can tell apart
    return static_cast<float>(Next() & LARGEST) / LARGEST;
}

int RandomSequence::Range(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    // Subtracted in 64 bits, since the span between the lowest and the highest int would overflow
    // an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExcluded} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomSequence::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

} // namespace vx
