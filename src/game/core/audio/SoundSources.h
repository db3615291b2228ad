#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"

namespace vx::game {

class AudioService;
class PlayerProfileService;

// Plays the one looping track.
class MusicAudioController : public Component {
public:
    void Play(AudioClip& clip, Ref<MixerGroup> group, float volume);
    void Stop() { m_source->Stop(); }
    bool IsAudioPlaying(const AudioClip& clip) const { return m_source->clip == &clip && m_source->IsPlaying(); }

private:
    void Awake() override { m_source = Object().AddComponent<AudioSource>(); }

    Ref<AudioSource> m_source;
};

// The sound of an object in content, such as a blast or a trap. It plays whenever the object is enabled, and unlike a
// plain AudioSource it keeps quiet while the player has sound effects off. It plays through the effects group, whatever
// group it was given, so that the effects' volume and headroom hold for it too.
class SoundEffectSource : public AudioSource {
private:
    void OnEnable() override;
};

// Stands for the music on an object in content. It does nothing: the audio service plays the music.
class MusicController : public Component {
public:
    AudioService& Audio() const;
    PlayerProfileService& Profiles() const;

private:
    ServiceRef<AudioService> m_audioService;
    ServiceRef<PlayerProfileService> m_profileService;
};

} // namespace vx::game
