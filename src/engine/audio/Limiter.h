#pragma once

#include "engine/base/Math.h"

#include <span>

namespace vx {

// The last stage of the mix: it turns the whole mix down just enough that no sample goes past its ceiling, and brings
// it back up slowly. It looks a little ahead, so that it is already down when a peak comes, and glides rather than
// jumps, so that turning down does not click.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;

    Limiter();
    void Process(std::span<Vec2> samples);

private:
    void Follow(float peak);

    std::vector<Vec2> m_delayed;   // the samples still to come out, as long as the look ahead
    std::vector<float> m_needed;   // the gain that each of those samples needs
    std::vector<float> m_smallest; // the smallest needed gain of the look ahead, for each of the recent samples
    double m_smallestSum;
    std::size_t m_next = 0;
    float m_gain = 1;
};

} // namespace vx
