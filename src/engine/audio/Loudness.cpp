#include "engine/audio/Loudness.h"

#include "engine/audio/Synthesizer.h"

#include <complex>
#include <numeric>

namespace vx {
namespace {

constexpr float WINDOW_SECONDS = 0.05f;
constexpr float HOP_SECONDS = 0.01f;

// One pole of the analogue A-weighting curve, made digital by the bilinear transform with its frequency prewarped.
struct Section {
    Section(double hertz, bool highpass) {
        const double k = 2.0 * SAMPLE_RATE;
        const double omega = k * std::tan(PI * hertz / SAMPLE_RATE);
        b0 = (highpass ? k : omega) / (k + omega);
        b1 = highpass ? -b0 : b0;
        a1 = (omega - k) / (k + omega);
    }

    double Pass(double x) {
        const double y = b0 * x + b1 * m_x - a1 * m_y;
        m_x = x;
        m_y = y;
        return y;
    }

    std::complex<double> Response(std::complex<double> z) const { return (b0 + b1 / z) / (1.0 + a1 / z); }

    double b0, b1, a1;
    double m_x = 0, m_y = 0;
};

// The curve's four corner frequencies, the outer two doubled: 20.6 and 107.7 Hz, 737.9 Hz and 12.2 kHz.
std::vector<Section> AWeighting() {
    return {{20.598997, true}, {20.598997, true},  {107.65265, true},
            {737.86223, true}, {12194.217, false}, {12194.217, false}};
}

double GainAt1kHz(const std::vector<Section>& sections) {
    const std::complex<double> z = std::polar(1.0, 2 * PI * 1000.0 / SAMPLE_RATE);
    std::complex<double> response = 1;
    for (const Section& section : sections) response *= section.Response(z);
    return std::abs(response);
}

} // namespace

float Loudness(std::span<const float> samples) {
    std::vector<Section> sections = AWeighting();
    const double unity = GainAt1kHz(sections);
    std::vector<double> squares(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double sample = samples[i];
        for (Section& section : sections) sample = section.Pass(sample);
        squares[i] = sample * sample / (unity * unity);
    }
    const auto window = static_cast<std::size_t>(WINDOW_SECONDS * SAMPLE_RATE);
    const auto hop = static_cast<std::size_t>(HOP_SECONDS * SAMPLE_RATE);
    double loudest = 0;
    for (std::size_t start = 0; start == 0 || start + window <= squares.size(); start += hop) {
        const auto end = squares.begin() + static_cast<std::ptrdiff_t>(std::min(start + window, squares.size()));
        loudest = std::max(loudest, std::accumulate(squares.begin() + static_cast<std::ptrdiff_t>(start), end, 0.0));
    }
    return Decibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(window))));
}

} // namespace vx
