#include "engine/audio/Limiter.h"

#include "engine/audio/Synthesizer.h"

namespace vx {
namespace {

constexpr std::size_t LOOK_AHEAD = SAMPLE_RATE / 500; // 2 ms
constexpr float RELEASE_SECONDS = 0.12f;
const float RELEASE = 1 - std::exp(-1.0f / (RELEASE_SECONDS * SAMPLE_RATE));

} // namespace

Limiter::Limiter()
    : m_delayed(LOOK_AHEAD), m_needed(LOOK_AHEAD, 1), m_smallest(LOOK_AHEAD, 1), m_smallestSum(LOOK_AHEAD) {}

void Limiter::Process(std::span<Vec2> samples) {
    for (Vec2& sample : samples) {
        const float peak = std::max(std::abs(sample.x), std::abs(sample.y));
        std::swap(m_delayed[m_next], sample);
        sample *= m_gain;
        Follow(peak);
        // A rounding error must not let a sample through.
        sample = glm::clamp(sample, -CEILING, CEILING);
    }
}

// The smallest gain needed over the look ahead, averaged over as many samples again, is never more than what the next
// sample to leave needs: each of the minimums that are averaged includes it. The gain follows that average down at
// once, and goes back up at the release rate.
void Limiter::Follow(float peak) {
    m_needed[m_next] = peak > CEILING ? CEILING / peak : 1;
    const float smallest = std::ranges::min(m_needed);
    m_smallestSum += smallest - std::exchange(m_smallest[m_next], smallest);
    m_next = (m_next + 1) % LOOK_AHEAD;
    const auto average = static_cast<float>(m_smallestSum / LOOK_AHEAD);
    m_gain = average < m_gain ? average : m_gain + (average - m_gain) * RELEASE;
}

} // namespace vx
