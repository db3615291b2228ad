#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace vx {
class AudioClip;
class GameObject;
} // namespace vx

namespace vx::game {

class AudioController;

// The game's sound: effects on pooled players, one music track, and the player's two switches for them.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void FreeAudioController(AudioController& controller) = 0;
    // The player, or none for silence.
    virtual Ref<AudioController> Play2D(const Ref<AudioClip>& clip, bool loop) = 0;
    virtual Ref<AudioController> Play3D(const Ref<AudioClip>& clip, Vec3 localPosition, GameObject* parent,
                                        bool loop) = 0;
    virtual void Stop(const Ref<AudioController>& controller) = 0;
    virtual void PlayBGM(const Ref<AudioClip>& clip, float volume) = 0;
    virtual void StopBGM() = 0;

    virtual bool SoundFxEnabled() const = 0;
    virtual void SetSoundFxEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
};

} // namespace vx::game
