/*
 * Turns a described layer of sound into samples at SAMPLE_RATE. Prepare checks the settings and
 * writes the bars out as timed notes in m_notes; Render and RingingLength only read these, so
 * Prepare has to come first. Render sizes its buffer by RingingLength, mixes in what RenderNote
 * makes and lays the echo over the sum. Within a note the signal runs from oscillator through
 * drive, low-pass and high-pass to the envelope.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/base/Describe.h"
#include "engine/scene/Random.h"

#include <numeric>
#include <sstream>

namespace vx {
namespace {

constexpr float DEFAULT_SECONDS = 0.2f;
constexpr float RELEASE_SECONDS = 0.008f; // every note fades out, or it would end in a click
constexpr float INAUDIBLE = 0.02f;

std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

// The place of a letter in the string is its semitone above C, and the sum counts semitones from
// A4 at 440 Hz. C4 gives 0 + 0 + 0 - 9 = -9, about 261.6 Hz; F#2 gives -24 + 5 + 1 - 9 = -27,
// about 92.5 Hz. The note must not be empty, as front() is read before any check.
std::optional<float> HertzOf(std::string_view note) {
    const std::size_t semitone = std::string_view("C.D.EF.G.A.B").find(note.front());
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (semitone == std::string_view::npos || note.size() != 2u + sharp || !std::isdigit(note.back())) return {};
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(semitone) + sharp - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

// Rounds off the jump of a saw or square wave, which would otherwise alias harshly.
float Smoothing(float phase, float advance) {
    // Only the step on either side of the jump is bent. A saw at phase 0 gives -1 - (-1) = 0, and
    // just before phase 1 about 1 - 1 = 0, so it crosses the jump through the middle.
    if (phase < advance) return -(1 - phase / advance) * (1 - phase / advance);
    const float before = (phase - 1) / advance + 1;
    return before > 0 ? before * before : 0;
}

float Oscillate(Wave wave, float phase, float advance, RandomSequence& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * PI * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw: return 2 * phase - 1 - Smoothing(phase, advance);
    case Wave::Square:
        // A square also jumps down at 0.5, so the second correction is taken half a cycle on, with
        // the opposite sign.
        return (phase < 0.5f ? 1.0f : -1.0f) + Smoothing(phase, advance) - Smoothing(Repeat(phase + 0.5f, 1), advance);
    case Wave::Noise: break;
    }
    return noise.Range(-1.0f, 1.0f);
}

// A state-variable filter, stable at every cut-off.
class Lowpass {
public:
    float Pass(float sample, float hertz, float resonance) {
        // The clamp keeps the cut-off between 16 and 14400 Hz, as tan grows without bound when the
        // share nears 0.5.
        const float g = std::tan(PI * std::clamp(hertz / SAMPLE_RATE, 0.0005f, 0.45f));
        const float band = (m_band + g * (sample - m_low)) / (1 + g * (g + Lerp(1.6f, 0.15f, resonance)));
        const float low = m_low + g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return low;
    }

private:
    // Carried from one sample to the next, so each signal needs a filter of its own.
    float m_band = 0, m_low = 0;
};

// A drive bends a tone into overtones far above what the sample rate holds, and those would fold back down as a harsh
// whine that follows no note. So a driven tone is made at a higher rate, and brought down to ours through a low-pass
// that stops what would fold.
constexpr int OVERSAMPLING = 4;

class Decimator {
public:
    // Each sample is kept twice, so that the last TAPS of them always lie in a row.
    void Push(float sample) {
        m_recent[m_next] = m_recent[m_next + TAPS] = sample;
        m_next = m_next + 1 == TAPS ? 0 : m_next + 1;
    }

    float Output() const {
        // m_next is the slot to be written next, so it holds the oldest sample. After a push to
        // slot 0 the row runs from 1 to 96, where 96 is the copy of the newest.
        return std::inner_product(TAP_WEIGHTS.begin(), TAP_WEIGHTS.end(), m_recent.begin() + m_next, 0.0f);
    }

private:
    static constexpr std::size_t TAPS = 96;
    static constexpr float CUT_OFF = 13000.0f / (SAMPLE_RATE * OVERSAMPLING); // a share of the higher rate

    // A windowed sinc: a Blackman window stops what lies past the cut-off by 70 dB, once past a band of about 7 kHz.
    static inline const std::array<float, TAPS> TAP_WEIGHTS = [] {
        std::array<float, TAPS> weights{};
        float sum = 0;
        for (std::size_t tap = 0; tap < TAPS; ++tap) {
            const float x = static_cast<float>(tap) - (TAPS - 1) / 2.0f,
                        turn = 2 * PI * static_cast<float>(tap) / (TAPS - 1);
            const float sinc = x == 0 ? 1 : std::sin(2 * PI * CUT_OFF * x) / (2 * PI * CUT_OFF * x);
            weights[tap] = sinc * (0.42f - 0.5f * std::cos(turn) + 0.08f * std::cos(2 * turn));
            sum += weights[tap];
        }
        for (float& weight : weights) weight /= sum;
        return weights;
    }();

    std::array<float, 2 * TAPS> m_recent{};
    std::size_t m_next = 0;
};

} // namespace

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
    type.Field("wave", &SoundLayer::m_wave)
        .Field("pitch", &SoundLayer::m_pitch)
        .Field("seconds", &SoundLayer::m_seconds)
        .Field("delay", &SoundLayer::m_delay)
        .Field("gain", &SoundLayer::m_gain)
        .Field("attack", &SoundLayer::m_attack)
        .Field("decay", &SoundLayer::m_decay)
        .Field("lowpass", &SoundLayer::m_lowpass)
        .Field("resonance", &SoundLayer::m_resonance)
        .Field("highpass", &SoundLayer::m_highpass)
        .Field("vibrato", &SoundLayer::m_vibrato)
        .Field("fm", &SoundLayer::m_fm)
        .Field("detune", &SoundLayer::m_detune)
        .Field("drive", &SoundLayer::m_drive)
        .Field("echo", &SoundLayer::m_echo)
        .Field("notes", &SoundLayer::m_bars)
        .Field("step", &SoundLayer::m_step)
        .Field("repeat", &SoundLayer::m_repeat);
}

// Adds to m_notes without emptying it, so it is to run once per layer. The tempo is in beats a
// minute and must be above zero: a step of 0.25 beats at 120 lasts 0.125 seconds.
void SoundLayer::Prepare(float tempo) {
    if (m_delay < 0 || m_step <= 0 || m_seconds.value_or(1) <= 0) Fail("a layer's times must be positive");
    if (m_echo.x < 0 || m_echo.y < 0 || m_echo.y > 0.9f) Fail("an echo brings back between 0 and 0.9");
    m_writtenLength = m_delay;
    if (m_bars.empty()) {
        m_notes.push_back({m_delay, m_seconds.value_or(DEFAULT_SECONDS), 0});
        m_writtenLength += m_notes.back().seconds;
    }
    // Kept across bars and rounds, so a "-" that opens a bar holds the notes of the step before
    // it.
    std::size_t heldFrom = 0;
    for (int round = 0; round < m_repeat; ++round) {
        for (const Node& bar : m_bars) {
            std::istringstream words(bar.Text());
            for (std::string word; words >> word;) ReadStep(word, m_step * 60 / tempo, bar, heldFrom);
        }
    }
}

// The notes from `heldFrom` on are those that a "-" makes longer.
void SoundLayer::ReadStep(std::string_view word, float stepSeconds, const Node& bar, std::size_t& heldFrom) {
    if (word != "-") heldFrom = m_notes.size();
    for (std::size_t i = heldFrom; i < m_notes.size(); ++i) m_notes[i].seconds += stepSeconds;
    std::istringstream chord(std::string(word == "-" || word == "." ? "" : word));
    for (std::string note; std::getline(chord, note, '+');) {
        // An "x" yields a present 0, which passes the check below; an empty part, as in "C4++E4",
        // must be caught before HertzOf reads its first letter.
        const std::optional<float> hertz = note == "x" ? 0 : note.empty() ? std::nullopt : HertzOf(note);
        if (!hertz) bar.Fail(fmt::format("\"{}\" is no note", word));
        m_notes.push_back({m_writtenLength, m_seconds.value_or(stepSeconds), *hertz});
    }
    // Rests and holds move the clock on too. With no "seconds", "C4+E4 - ." at 0.125 seconds a
    // step gives two notes of 0.25 seconds and adds 0.375 to the length.
    m_writtenLength += stepSeconds;
}

float SoundLayer::RingingLength() const {
    float end = m_writtenLength;
    for (const Note& note : m_notes) end = std::max(end, note.start + note.seconds);
    // Counts the returns until one is no louder than INAUDIBLE: a share of 0.5 needs ceil(5.64) =
    // 6, so an echo of 0.25 seconds adds 1.5. At a share of 1 the logarithm would be 0, which the
    // limit in Prepare rules out.
    return m_echo.y > 0 ? end + m_echo.x * std::ceil(std::log(INAUDIBLE) / std::log(m_echo.y)) : end;
}

std::vector<float> SoundLayer::Render() const {
    // Two samples to spare, as starts and lengths are rounded separately and the mixing below
    // checks no bounds.
    std::vector<float> samples(Samples(RingingLength()) + 2);
    // Music repeats a few notes many times.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : m_notes) {
        std::vector<float>& sound = rendered[{note.hertz, note.seconds}];
        if (sound.empty()) sound = RenderNote(note.hertz, note.seconds);
        const auto at = samples.begin() + static_cast<std::ptrdiff_t>(Samples(note.start));
        std::transform(sound.begin(), sound.end(), at, at, std::plus());
    }
    const std::size_t echo = Samples(m_echo.x);
    // Runs upwards in place, so the sample read already holds its own echo and the returns fade as
    // 0.5, 0.25, 0.125.
    for (std::size_t i = echo; echo > 0 && i < samples.size(); ++i) samples[i] += samples[i - echo] * m_echo.y;
    return samples;
}

std::vector<float> SoundLayer::RenderNote(float hertz, float seconds) const {
    std::vector<float> samples(Samples(seconds));
    RandomSequence noise(samples.size());
    Lowpass lowpass, rumble;
    // Noise holds every frequency already, so its drive adds no tone to fold back.
    const bool oversample = m_drive > 0 && m_wave != Wave::Noise;
    Decimator decimator;
    float phase = 0, detunedPhase = 0.3f, modulatorPhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE, share = time / seconds;
        const float wobble = 1 + m_vibrato.y * std::sin(2 * PI * m_vibrato.x * time);
        const float level = Envelope(time, seconds);
        const int steps = oversample ? OVERSAMPLING : 1;
        const float advance = (hertz > 0 ? hertz : m_pitch.Evaluate(share)) * wobble / SAMPLE_RATE / steps;
        float sample = 0;
        for (int step = 0; step < steps; ++step) {
            phase = Repeat(phase + advance, 1);
            detunedPhase = Repeat(detunedPhase + advance * (1 + m_detune), 1);
            modulatorPhase = Repeat(modulatorPhase + advance * m_fm.x, 1);
            // The depth is in radians, turned into a share of a cycle. It shrinks with the level,
            // so the modulation dies away with the note.
            const float bend = m_fm.y * level * std::sin(2 * PI * modulatorPhase) / (2 * PI);
            sample = Oscillate(m_wave, Repeat(phase + bend, 1), advance, noise);
            if (m_detune != 0) sample = (sample + Oscillate(m_wave, detunedPhase, advance, noise)) / 2;
            if (m_drive > 0) sample = std::tanh(sample * (1 + m_drive));
            if (oversample) decimator.Push(sample);
        }
        if (oversample) sample = decimator.Output();
        if (!m_lowpass.keys.empty()) sample = lowpass.Pass(sample, m_lowpass.Evaluate(share), m_resonance);
        if (m_highpass > 0) sample -= rumble.Pass(sample, m_highpass, 0);
        // The level comes after the drive, so that a fading note is bent as much as a loud one,
        // and after the filters, so that it fades their ringing too.
        samples[i] = sample * level * m_gain;
    }
    return samples;
}

// With a decay of 2 a note halfway through stands at 0.25 of its level, and 4 ms before the end
// the release halves what is left.
float SoundLayer::Envelope(float time, float seconds) const {
    const float rise = m_attack > 0 ? Clamp01(time / m_attack) : 1;
    return rise * std::pow(1 - time / seconds, m_decay) * Clamp01((seconds - time) / RELEASE_SECONDS);
}

} // namespace vx
