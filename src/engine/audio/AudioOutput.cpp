#include "engine/audio/AudioOutput.h"

#include "engine/base/Log.h"
#include "engine/platform/Speakers.h"
#include "engine/scene/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vx {
namespace {

constexpr std::size_t VOICE_COUNT = 32;
// Voices that fade out still hold their source for a block or two.
constexpr std::size_t SOURCE_COUNT = VOICE_COUNT + 16;
// So many copies of one clip at once only blur into each other: a rifle's fourth shot takes the place of its first.
constexpr std::ptrdiff_t MOST_VOICES_OF_A_CLIP = 4;
// The mixer glides every change of a voice's gain across one block, so this is how long a fade takes: 25 ms.
constexpr std::size_t BLOCK = SAMPLE_RATE / 40;
// A group may turn its sounds up as well as down.
constexpr float MOST_GAIN = 16;
// A volley starts one clip many times at once, which would only make it louder.
constexpr double SAME_MOMENT = 0.02;

float Attenuation(const AudioSource& source, float distance) {
    if (source.rolloff == Rolloff::Linear) return 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
    return Clamp01(source.minDistance / std::max(std::min(distance, source.maxDistance), 0.001f));
}

} // namespace

struct AudioOutput::Connection {
    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioOutput::AudioOutput() : m_connection(std::make_unique<Connection>()), m_block(BLOCK), m_blockRead(BLOCK) {}

AudioOutput::~AudioOutput() {
    m_speakers.reset(); // no more mixing from here on
    for (const Voice& voice : m_voices) alDeleteSources(1, &voice.id);
    for (const Fading& fading : m_fading) alDeleteSources(1, &fading.id);
    for (const unsigned id : m_idle) alDeleteSources(1, &id);
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

// The mix is made here rather than by the sound card's own driver, so that it passes through our limiter.
void AudioOutput::Open(Kind kind) {
    constexpr ALCint FORMAT[]{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   SAMPLE_RATE,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    auto& [device, context] = *m_connection;
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device) context = alcCreateContext(device, FORMAT);
    if (context && kind == Kind::Speakers) {
        m_speakers = Speakers::Open(SAMPLE_RATE, [this](std::span<Vec2> samples) { Render(samples); });
    }
    if (!context || (kind == Kind::Speakers && !m_speakers)) {
        m_connection = std::make_unique<Connection>();
        return LogInfo("There is no sound device, so the game runs silently.");
    }

    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // each source has a roll-off of its own, which Place applies
    m_idle.resize(SOURCE_COUNT);
    for (unsigned& id : m_idle) {
        alGenSources(1, &id);
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(id, AL_MAX_GAIN, MOST_GAIN);
    }
    World::On(Phase::Audio).Add(this, &AudioOutput::Update);
}

std::vector<Vec2> AudioOutput::Record(float seconds) {
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    if (m_connection->device) Render(samples);
    return samples;
}

// The mix is made in whole blocks, whatever the sound card asks for at a time: the mixer glides a change of gain across
// each stretch that it is asked for, so a short stretch would make a short fade, and a click.
void AudioOutput::Render(std::span<Vec2> samples) {
    while (!samples.empty()) {
        if (m_blockRead == m_block.size()) MixBlock();
        const std::size_t count = std::min(samples.size(), m_block.size() - m_blockRead);
        std::copy_n(m_block.begin() + static_cast<std::ptrdiff_t>(m_blockRead), count, samples.begin());
        m_blockRead += count;
        samples = samples.subspan(count);
    }
}

void AudioOutput::MixBlock() {
    alcRenderSamplesSOFT(m_connection->device, m_block.data(), static_cast<ALCsizei>(m_block.size()));
    m_limiter.Process(m_block);
    m_blockRead = 0;
    ++m_blocksMixed;
}

void AudioOutput::Start(AudioSource& source) {
    const auto isTwin = [&](const Voice& voice) {
        return !source.loop && voice.clip == source.clip && Time::RealNow() - voice.startedAt < SAME_MOMENT;
    };
    if (m_idle.empty() || std::ranges::any_of(m_voices, isTwin) || !MakeRoomFor(source)) return;

    const std::uint64_t mixed = m_blocksMixed;
    Voice& voice = m_voices.emplace_back(Voice{m_idle.back(), source, source.clip, Time::RealNow(), mixed});
    // A loop starts with its own ending folded in, so it fades in.
    if (source.loop) voice.audibleFrom += 2;
    m_idle.pop_back();
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
    alSourcei(voice.id, AL_LOOPING, source.loop);
    Place(voice);
    alSourcePlay(voice.id);
}

// A clip that has its share of voices gives up its oldest; when all voices are busy, the least important sound gives
// way, the oldest first. A loop is never cut off, and no sound gives way to a less important one. Voices are kept in
// the order in which they started, so the first found is the oldest.
bool AudioOutput::MakeRoomFor(const AudioSource& source) {
    const int priority = source.clip->Priority();
    const auto passing = [](const Voice& voice) { return !voice.source || !voice.source->loop; };
    auto victim = m_voices.end();
    if (std::ranges::count(m_voices, source.clip, &Voice::clip) >= MOST_VOICES_OF_A_CLIP) {
        victim = std::ranges::find_if(m_voices,
                                      [&](const Voice& voice) { return voice.clip == source.clip && passing(voice); });
    } else if (m_voices.size() >= VOICE_COUNT) {
        for (auto voice = m_voices.begin(); voice != m_voices.end(); ++voice) {
            if (!passing(*voice) || voice->clip->Priority() > priority) continue;
            if (victim == m_voices.end() || voice->clip->Priority() < victim->clip->Priority()) victim = voice;
        }
    } else {
        return true;
    }
    if (victim == m_voices.end()) return false;
    Release(victim);
    return true;
}

void AudioOutput::Release(std::vector<Voice>::iterator voice) {
    alSourcef(voice->id, AL_GAIN, 0);
    m_fading.push_back({voice->id, m_blocksMixed + 2});
    m_voices.erase(voice);
}

void AudioOutput::Stop(const AudioSource& source) {
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        if (voice->source == &source) {
            Release(voice);
        } else {
            ++voice;
        }
    }
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
    unsigned& buffer = m_buffers[&clip];
    if (buffer == 0) {
        const std::span<const std::byte> bytes = std::as_bytes(std::span(clip.Samples()));
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, bytes.data(), Count(bytes), SAMPLE_RATE);
    }
    return buffer;
}

void AudioOutput::Update() {
    const std::uint64_t mixed = m_blocksMixed;
    std::erase_if(m_fading, [&](const Fading& fading) {
        if (mixed <= fading.silentAfter) return false;
        alSourceStop(fading.id);
        m_idle.push_back(fading.id);
        return true;
    });
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
        if (voice->source && voice->source->IsPlaying()) {
            Place(*voice++);
        } else {
            Release(voice);
        }
    }
}

void AudioOutput::Place(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    float gain = m_blocksMixed < voice.audibleFrom ? 0 : source.volume;
    if (source.group) gain *= source.group->muted ? 0 : source.group->volume;
    Vec3 offset;
    if (source.spatialBlend > 0 && m_listener) {
        const GameObject& ears = m_listener->Object();
        offset = glm::conjugate(ears.Rotation()) * (source.Object().Position() - ears.Position());
        gain *= Lerp(1, Attenuation(source, Length(offset)), source.spatialBlend);
    }
    alSourcef(voice.id, AL_GAIN, gain);
    alSourcef(voice.id, AL_PITCH, source.pitch);
    alSource3f(voice.id, AL_POSITION, offset.x, offset.y, -offset.z); // OpenAL looks down -Z
}

} // namespace vx
