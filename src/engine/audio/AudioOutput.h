#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"

#include <atomic>
#include <span>

namespace vx {

class Speakers;

// Gives playing sources a voice, mixes the voices and limits the mix. Until it is opened, or when there is no sound
// card, all is silent.
//
// No voice starts or stops with a step: a voice that is stopped or gives way fades out over one block of the mix, and a
// loop, which starts with its own ending folded in, fades in the same way. The mix is made a whole block at a time
// however much the sound card asks for, so that every fade lasts as long.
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
        std::uint64_t audibleFrom = 0; // the block of the mix from which it is heard
    };
    struct Fading {
        unsigned id = 0;
        std::uint64_t silentAfter = 0; // the block of the mix by whose end it has faded out
    };

    // On the sound card's thread, or the game's for a recording.
    void Render(std::span<Vec2> samples);
    void MixBlock();
    void Update();
    bool MakeRoomFor(const AudioSource& source);
    void Release(std::vector<Voice>::iterator voice);
    unsigned BufferOf(const AudioClip& clip);
    void Place(const Voice& voice) const;

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Speakers> m_speakers;
    Limiter m_limiter;
    std::vector<Vec2> m_block; // the block of the mix that is being handed out, from m_blockRead on
    std::size_t m_blockRead;
    std::atomic<std::uint64_t> m_blocksMixed = 0;
    std::vector<Voice> m_voices;
    std::vector<unsigned> m_idle;
    std::vector<Fading> m_fading;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;
    Ref<AudioListener> m_listener;
};

} // namespace vx
