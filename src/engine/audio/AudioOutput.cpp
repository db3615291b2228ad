#include "engine/audio/AudioOutput.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vx {
namespace {

constexpr int VOICE_COUNT = 32;
// A volley starts one clip many times at once, which would only make it louder.
constexpr double SAME_MOMENT = 0.02;
// Synthesising a longer clip would hold up several frames, so it is done on the side and starts a moment late.
constexpr float LONGEST_INSTANT_CLIP = 5;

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

AudioOutput::AudioOutput() : m_connection(std::make_unique<Connection>()) {}

AudioOutput::~AudioOutput() {
    for (const Voice& voice : m_voices) alDeleteSources(1, &voice.id);
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer.id);
}

void AudioOutput::Open(Kind kind) {
    constexpr ALCint RECORDING[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE, 0};
    m_kind = kind;
    auto& [device, context] = *m_connection;
    device = kind == Kind::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (device) context = alcCreateContext(device, kind == Kind::Speakers ? nullptr : RECORDING);
    if (!context) return LogInfo("There is no sound device, so the game runs silently.");

    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // each source has a roll-off of its own, which Place applies
    m_voices.resize(VOICE_COUNT);
    for (Voice& voice : m_voices) {
        alGenSources(1, &voice.id);
        alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    World::On(Phase::Audio).Add(this, &AudioOutput::Update);
    World::Current().Closing.Add(this, &AudioOutput::FinishSynthesis);
}

std::vector<Vec2> AudioOutput::Record(float seconds) {
    std::vector<Vec2> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    alcRenderSamplesSOFT(m_connection->device, samples.data(), Count(samples));
    return samples;
}

void AudioOutput::Start(AudioSource& source) {
    const auto isTwin = [&](const Voice& voice) {
        return !source.loop && voice.source && voice.clip == source.clip &&
               Time::RealNow() - voice.startedAt < SAME_MOMENT;
    };
    if (m_voices.empty() || std::ranges::any_of(m_voices, isTwin)) return;

    Voice& voice = FreeVoice();
    voice = {voice.id, source, source.clip, Time::RealNow()};
    alSourceStop(voice.id);
    PlayIfReady(voice);
}

void AudioOutput::PlayIfReady(Voice& voice) {
    const std::optional<unsigned> buffer = BufferOf(*voice.clip);
    voice.waiting = !buffer;
    if (voice.waiting) return;
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(*buffer));
    alSourcei(voice.id, AL_LOOPING, voice.source->loop);
    Place(voice);
    alSourcePlay(voice.id);
}

void AudioOutput::Stop(const AudioSource& source) {
    for (Voice& voice : m_voices) {
        if (voice.source != &source) continue;
        alSourceStop(voice.id);
        voice.source = nullptr;
    }
}

// When all are busy the oldest sound gives way, but never a looping one before a passing one.
AudioOutput::Voice& AudioOutput::FreeVoice() {
    return *std::ranges::min_element(m_voices, {}, [](const Voice& voice) {
        const bool busy = voice.source && voice.source->IsPlaying();
        return std::tuple(busy, busy && voice.source->loop, voice.startedAt);
    });
}

std::optional<unsigned> AudioOutput::BufferOf(const AudioClip& clip) {
    Buffer& buffer = m_buffers[&clip];
    if (buffer.id != 0) return buffer.id;
    if (!buffer.samples.valid()) {
        const bool onTheSide = m_kind == Kind::Speakers && clip.Length() > LONGEST_INSTANT_CLIP;
        buffer.samples =
            std::async(onTheSide ? std::launch::async : std::launch::deferred, &AudioClip::Synthesize, &clip);
    }
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return std::nullopt;

    const std::vector<float> samples = buffer.samples.get();
    const std::span<const std::byte> bytes = std::as_bytes(std::span(samples));
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, AL_FORMAT_MONO_FLOAT32, bytes.data(), Count(bytes), SAMPLE_RATE);
    return buffer.id;
}

// No thread may still be reading a clip when the content is freed.
void AudioOutput::FinishSynthesis() {
    for (const auto& [clip, buffer] : m_buffers) {
        if (buffer.samples.valid()) buffer.samples.wait();
    }
}

void AudioOutput::Update() {
    for (Voice& voice : m_voices) {
        if (!voice.source || !voice.source->IsPlaying()) continue;
        voice.waiting ? PlayIfReady(voice) : Place(voice);
    }
}

void AudioOutput::Place(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    float gain = source.volume;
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
