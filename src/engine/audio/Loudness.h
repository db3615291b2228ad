#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vx {

// How loud a sound seems, in LUFS: its power after the K-weighting of broadcast meters, which lowers the bass and lifts
// the treble as the ear does, so that a low hum counts for less than a hiss of the same energy.
struct Loudness {
    float integrated = -INFINITY; // over the whole, leaving out what is silent or much quieter than the rest
    float shortTerm = -INFINITY;  // its loudest 3 s
    float momentary = -INFINITY;  // its loudest 400 ms
};

// A sound shorter than a window counts as if silence followed it.
Loudness MeasureLoudness(std::span<const float> mono);
Loudness MeasureLoudness(std::span<const Vec2> stereo);

inline float Decibels(float gain) { return 20 * std::log10(std::max(gain, 1e-9f)); }
inline float Gain(float decibels) { return std::pow(10.0f, decibels / 20); }

} // namespace vx
