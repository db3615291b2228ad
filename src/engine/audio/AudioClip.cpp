#include "engine/audio/AudioClip.h"

#include "engine/audio/Loudness.h"
#include "engine/base/Describe.h"

namespace vx {
namespace {

constexpr float SILENT = 0.001f; // -60 dB of full scale
constexpr float LOUDEST_PEAK = 0.99f;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("layers", &AudioClip::m_layers)
        .Field("loudness", &AudioClip::m_loudness)
        .Field("tempo", &AudioClip::m_tempo)
        .Field("loop", &AudioClip::m_loop)
        .Field("priority", &AudioClip::m_priority);
}

void AudioClip::OnLoaded() {
    if (m_layers.empty() || m_tempo <= 0) Fail("a sound needs a layer and a tempo above 0");
    for (SoundLayer& layer : m_layers) layer.Prepare(m_tempo);
    m_samples = Mix();
    const float loudness = OwnLoudness();
    const float gain = Gain(m_loudness - loudness);
    if (Peak(m_samples) * gain > LOUDEST_PEAK) {
        Fail("at {} LUFS it would clip: it can be no louder than {:.1f}", m_loudness,
             loudness + Decibels(LOUDEST_PEAK / Peak(m_samples)));
    }
    for (float& sample : m_samples) sample *= gain;
    if (!m_loop) TrimTail();
}

// A loop plays on and on, so what counts is how loud it is on the whole; a short sound is as loud as its loudest
// moment.
float AudioClip::OwnLoudness() const {
    const Loudness loudness = MeasureLoudness(m_samples);
    return m_loop ? loudness.integrated : loudness.momentary;
}

std::vector<float> AudioClip::Mix() const {
    float length = 0;
    for (const SoundLayer& layer : m_layers) {
        length = std::max(length, m_loop ? layer.WrittenLength() : layer.RingingLength());
    }
    std::vector<float> samples(std::max<std::size_t>(static_cast<std::size_t>(length * SAMPLE_RATE), 1));
    for (const SoundLayer& layer : m_layers) {
        const std::vector<float> rendered = layer.Render();
        const std::size_t count = m_loop ? rendered.size() : std::min(rendered.size(), samples.size());
        for (std::size_t i = 0; i < count; ++i) samples[i % samples.size()] += rendered[i];
    }
    return samples;
}

// What stays below -60 dB to the end is not heard, and stopping there is no click.
void AudioClip::TrimTail() {
    const auto last = std::ranges::find_if(m_samples.rbegin(), m_samples.rend(),
                                           [](float sample) { return std::abs(sample) > SILENT; });
    m_samples.erase(last.base(), m_samples.end());
    if (m_samples.empty()) Fail("it is silent");
}

} // namespace vx
