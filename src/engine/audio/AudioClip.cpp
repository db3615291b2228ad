#include "engine/audio/AudioClip.h"

#include "engine/base/Describe.h"

namespace vx {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("layers", &AudioClip::m_layers)
        .Field("volume", &AudioClip::m_volume)
        .Field("tempo", &AudioClip::m_tempo)
        .Field("loop", &AudioClip::m_loop);
}

void AudioClip::OnLoaded() {
    if (m_layers.empty() || m_tempo <= 0) Fail("a sound needs a layer and a tempo above 0");
    if (m_volume <= 0 || m_volume > 1) Fail("the volume must be above 0 and at most 1");
    for (SoundLayer& layer : m_layers) {
        layer.Prepare(m_tempo);
        m_length = std::max(m_length, m_loop ? layer.WrittenLength() : layer.RingingLength());
    }
}

std::vector<float> AudioClip::Synthesize() const {
    std::vector<float> samples(std::max<std::size_t>(static_cast<std::size_t>(m_length * SAMPLE_RATE), 1));
    for (const SoundLayer& layer : m_layers) {
        const std::vector<float> rendered = layer.Render();
        const std::size_t count = m_loop ? rendered.size() : std::min(rendered.size(), samples.size());
        for (std::size_t i = 0; i < count; ++i) samples[i % samples.size()] += rendered[i];
    }
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= m_volume / peak;
    return samples;
}

} // namespace vx
