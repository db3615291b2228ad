#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace vx {

// How loud a sound seems, in decibels of full scale: the level of its loudest 50 ms, weighed as the ear weighs
// frequencies (A-weighting), so that a low rumble counts for less than a crack of the same energy.
float Loudness(std::span<const float> samples);

inline float Decibels(float gain) { return 20 * std::log10(std::max(gain, 1e-9f)); }
inline float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }

} // namespace vx
