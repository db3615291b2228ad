#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "game/core/audio/AudioClipBucket.h"
#include "game/core/audio/IAudioService.h"

namespace vx::game {

class AudioController;
class AudioControllerPool;
class MusicAudioController;
class PlayerProfileService;

// Plays every sound of the game: effects on pooled players, and one looping track. A missing clip, an empty bucket and
// sound that is switched off are all just silence.
class AudioService : public Service, public IAudioService {
public:
    static void Describe(TypeBuilder<AudioService>& type);

    void PlayOneShot2D(const Ref<AudioClip>& clip) { Play2D(clip); }
    void PlayOneShot2D(const AudioClipBucket& bucket) { Play2D(bucket.RandomItem()); }
    void PlayOneShot3D(const Ref<AudioClip>& clip, Vec3 position) { Play3D(clip, position); }
    void PlayOneShot3D(const AudioClipBucket& bucket, Vec3 position) { Play3D(bucket.RandomItem(), position); }

    // The player, or none for silence. A looping one plays until it is stopped; any other frees itself.
    Ref<AudioController> Play2D(const Ref<AudioClip>& clip, bool loop = false) override;
    Ref<AudioController> Play3D(const Ref<AudioClip>& clip, Vec3 localPosition, GameObject* parent = nullptr,
                                bool loop = false) override;
    void Stop(const Ref<AudioController>& controller) override;
    void FreeAudioController(AudioController& controller) override;

    // The track ends with the scene. Asking for the one that is playing does not restart it.
    void PlayBGM(const Ref<AudioClip>& clip, float volume) override;
    void StopBGM() override;

    bool SoundFxEnabled() const override;
    void SetSoundFxEnabled(bool enabled) override;
    bool MusicEnabled() const override;
    void SetMusicEnabled(bool enabled) override;

    const Ref<MixerGroup>& EffectsGroup() const { return m_audioMixer; }
    const Ref<MixerGroup>& MusicGroup() const { return m_musicAudioMixer; }
    Rolloff Audio3dRolloffMode() const { return m_3dRolloffMode; }
    float Audio3dMinimumDistance() const { return m_3dMinimumDistance; }
    float Audio3dMaximumDistance() const { return m_3dMaximumDistance; }

private:
    AudioControllerPool& Pool();

    ServiceRef<PlayerProfileService> m_profileService;
    Ref<MixerGroup> m_audioMixer;
    Ref<MixerGroup> m_musicAudioMixer;
    Rolloff m_3dRolloffMode = Rolloff::Logarithmic;
    float m_3dMinimumDistance = 1;
    float m_3dMaximumDistance = 50;
    Ref<AudioControllerPool> m_pool;
    Ref<MusicAudioController> m_music;
};

} // namespace vx::game
