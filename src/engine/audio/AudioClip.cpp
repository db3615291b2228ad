#include "engine/audio/AudioClip.h"

#include "engine/audio/Loudness.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Describe.h"
#include "engine/content/Content.h"

#include <atomic>

namespace vx {
namespace {

constexpr float SILENT = 0.001f; // -60 dB of full scale
constexpr float LOUDEST_PEAK = 0.99f;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::atomic<std::int64_t> g_synthesisNanoseconds;

// Adds the time of its life to the synthesis time, however the synthesis ends.
struct SynthesisTimer {
    ~SynthesisTimer() { g_synthesisNanoseconds += (std::chrono::steady_clock::now() - start).count(); }
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::vector<float> Mix(const std::vector<SoundLayer>& layers, bool loop) {
    float length = 0;
    for (const SoundLayer& layer : layers)
        length = std::max(length, loop ? layer.WrittenLength() : layer.RingingLength());
    std::vector<float> samples(std::max<std::size_t>(static_cast<std::size_t>(length * SAMPLE_RATE), 1));
    for (const SoundLayer& layer : layers) {
        const std::vector<float> rendered = layer.Render();
        const std::size_t count = loop ? rendered.size() : std::min(rendered.size(), samples.size());
        for (std::size_t i = 0; i < count; ++i) samples[i % samples.size()] += rendered[i];
    }
    return samples;
}

// A loop plays on and on, so what counts is how loud it is on the whole; a short sound is as loud as its loudest
// moment.
float OwnLoudness(const std::vector<float>& samples, bool loop) {
    const Loudness loudness = MeasureLoudness(samples);
    return loop ? loudness.integrated : loudness.momentary;
}

// What stays below -60 dB to the end is not heard, and stopping there is no click.
void TrimTail(std::vector<float>& samples) {
    const auto last =
        std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return std::abs(sample) > SILENT; });
    samples.erase(last.base(), samples.end());
    if (samples.empty()) Fail("it is silent");
}

// Touches nothing but its arguments, so that it can run on any thread.
std::vector<float> Synthesise(std::vector<SoundLayer> layers, float wantedLoudness, float tempo, bool loop) {
    if (layers.empty() || tempo <= 0) Fail("a sound needs a layer and a tempo above 0");
    for (SoundLayer& layer : layers) layer.Prepare(tempo);
    std::vector<float> samples = Mix(layers, loop);
    const float loudness = OwnLoudness(samples, loop);
    const float gain = Gain(wantedLoudness - loudness);
    if (Peak(samples) * gain > LOUDEST_PEAK) {
        Fail("at {} LUFS it would clip: it can be no louder than {:.1f}", wantedLoudness,
             loudness + Decibels(LOUDEST_PEAK / Peak(samples)));
    }
    for (float& sample : samples) sample *= gain;
    if (!loop) TrimTail(samples);
    return samples;
}

} // namespace

double AudioClip::SynthesisMilliseconds() { return static_cast<double>(g_synthesisNanoseconds) / 1e6; }

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("layers", &AudioClip::m_layers)
        .Field("loudness", &AudioClip::m_loudness)
        .Field("tempo", &AudioClip::m_tempo)
        .Field("loop", &AudioClip::m_loop)
        .Field("priority", &AudioClip::m_priority);
}

void AudioClip::SynthesiseAhead() {
    for (const std::string& path : Content::List("sounds")) {
        try {
            const std::unique_ptr<Asset> copy = Content::ReadCopy(path);
            if (const auto* clip = dynamic_cast<const AudioClip*>(copy.get()))
                SoundBank::Prepare(clip->Source(), clip->Synthesis());
        } catch (const std::exception&) { // its load reports it
        }
    }
}

SoundBank::Synthesis AudioClip::Synthesis() const {
    return [layers = m_layers, loudness = m_loudness, tempo = m_tempo, loop = m_loop] {
        return Synthesise(layers, loudness, tempo, loop);
    };
}

void AudioClip::OnLoaded() {
    const SynthesisTimer timer;
    m_samples = SoundBank::Take(Source(), Synthesis());
}

} // namespace vx
