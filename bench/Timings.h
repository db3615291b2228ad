/*
 * Collects one wall-clock sample for each call of Measure and sums them up on demand.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace vx::bench {

// How long something took each time, in milliseconds.
class Timings {
public:
    template <class Action> void Measure(Action&& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        m_samples.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    std::size_t Count() const { return m_samples.size(); }
    // Needs at least one sample, since it divides by their number.
    float Mean() const {
        return std::reduce(m_samples.begin(), m_samples.end()) / static_cast<float>(m_samples.size());
    }
    // Sorts the samples in place, so their order in time is lost. Of 1200 samples, percent 99
    // picks index 1187.
    float Percentile(std::size_t percent) {
        std::ranges::sort(m_samples);
        return m_samples[(m_samples.size() - 1) * percent / 100];
    }

private:
    std::vector<float> m_samples;
};

} // namespace vx::bench
