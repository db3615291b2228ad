#include "engine/audio/Loudness.h"

#include "engine/audio/Synthesizer.h"

namespace vx {
namespace {

constexpr double MOMENTARY_SECONDS = 0.4;
constexpr double SHORT_TERM_SECONDS = 3;
constexpr double HOP_SECONDS = 0.1;
constexpr double ABSOLUTE_GATE = -70;        // LUFS
constexpr double RELATIVE_GATE = -10;        // LU under the loudness of what passed the absolute gate
constexpr double FULL_SCALE_OFFSET = -0.691; // puts a full-scale 1 kHz sine in one channel at -3.01 LUFS

struct Biquad {
    double Pass(double x) {
        const double y = b0 * x + m_1;
        m_1 = b1 * x - a1 * y + m_2;
        m_2 = b2 * x - a2 * y;
        return y;
    }

    double b0, b1, b2, a1, a2;
    double m_1 = 0, m_2 = 0;
};

// The K-weighting: a shelf that lifts what lies above 1.7 kHz by 4 dB, as a head does, and a high-pass that drops what
// lies under 38 Hz. Both are the analogue curves, made digital at our sample rate by the bilinear transform.
struct KWeighting {
    double Pass(double x) { return bass.Pass(shelf.Pass(x)); }

    Biquad shelf = [] {
        const double k = std::tan(PI * 1681.974450955533 / SAMPLE_RATE), q = 0.7071752369554196;
        const double high = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return Biquad{(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }();
    Biquad bass = [] {
        const double k = std::tan(PI * 38.13547087602444 / SAMPLE_RATE), q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return Biquad{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }();
};

double Lufs(double meanPower) { return FULL_SCALE_OFFSET + 10 * std::log10(meanPower); }

// The weighted power of each window, `hop` apart; with fewer samples than a window, one window from the start.
std::vector<double> WindowPowers(const std::vector<double>& summedPower, double windowSeconds) {
    const auto window = static_cast<std::size_t>(windowSeconds * SAMPLE_RATE);
    const auto hop = static_cast<std::size_t>(HOP_SECONDS * SAMPLE_RATE);
    const std::size_t count = summedPower.size() - 1;
    std::vector<double> powers;
    for (std::size_t start = 0; start == 0 || start + window <= count; start += hop) {
        powers.push_back((summedPower[std::min(start + window, count)] - summedPower[start]) /
                         static_cast<double>(window));
    }
    return powers;
}

// The mean of the blocks that pass the absolute gate and then the relative one.
double Integrated(const std::vector<double>& blocks) {
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double power : blocks) {
            if (power > 0 && Lufs(power) > gate) sum += power, ++count;
        }
        return count > 0 ? sum / static_cast<double>(count) : 0;
    };
    const double loud = gatedMean(ABSOLUTE_GATE);
    return loud > 0 ? gatedMean(std::max(ABSOLUTE_GATE, Lufs(loud) + RELATIVE_GATE)) : 0;
}

float ToLufs(double meanPower) { return meanPower > 0 ? static_cast<float>(Lufs(meanPower)) : -UNLIMITED; }

// `summedPower` holds the running sum of the weighted power of all channels, from 0.
Loudness Measure(const std::vector<double>& summedPower) {
    const std::vector<double> blocks = WindowPowers(summedPower, MOMENTARY_SECONDS);
    return {ToLufs(Integrated(blocks)), ToLufs(std::ranges::max(WindowPowers(summedPower, SHORT_TERM_SECONDS))),
            ToLufs(std::ranges::max(blocks))};
}

} // namespace

Loudness MeasureLoudness(std::span<const float> mono) {
    KWeighting weighting;
    std::vector<double> summedPower(mono.size() + 1);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double weighted = weighting.Pass(mono[i]);
        summedPower[i + 1] = summedPower[i] + weighted * weighted;
    }
    return Measure(summedPower);
}

Loudness MeasureLoudness(std::span<const Vec2> stereo) {
    KWeighting left, right;
    std::vector<double> summedPower(stereo.size() + 1);
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        const double l = left.Pass(stereo[i].x), r = right.Pass(stereo[i].y);
        summedPower[i + 1] = summedPower[i] + l * l + r * r;
    }
    return Measure(summedPower);
}

} // namespace vx
