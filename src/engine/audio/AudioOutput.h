#pragma once

#include "engine/audio/AudioSource.h"

#include <future>

namespace vx {

// Gives playing sources a voice on the sound device. Until it is opened, or when there is no device, all is silent.
class AudioOutput : public System {
public:
    enum class Kind { Speakers, Recording };

    AudioOutput();
    ~AudioOutput() override;

    void Open(Kind kind);
    // The next stretch of what a Recording output plays, as (left, right) at SAMPLE_RATE.
    std::vector<Vec2> Record(float seconds);

    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    void SetListener(AudioListener& listener) { m_listener = listener; }

private:
    struct Connection;
    struct Voice {
        unsigned id = 0;
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        double startedAt = 0;
        bool waiting = false; // for its clip to be synthesised
    };
    struct Buffer {
        unsigned id = 0;
        std::future<std::vector<float>> samples;
    };

    void Update();
    Voice& FreeVoice();
    void PlayIfReady(Voice& voice);
    std::optional<unsigned> BufferOf(const AudioClip& clip);
    void FinishSynthesis();
    void Place(const Voice& voice) const;

    std::unique_ptr<Connection> m_connection;
    Kind m_kind = Kind::Speakers;
    std::vector<Voice> m_voices;
    std::unordered_map<const AudioClip*, Buffer> m_buffers;
    Ref<AudioListener> m_listener;
};

} // namespace vx
