#pragma once

#include "engine/audio/AudioSource.h"

namespace vx::game {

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
// plain AudioSource it keeps quiet while the player has sound effects off.
class SoundEffectSource : public AudioSource {
private:
    void OnEnable() override;
};

} // namespace vx::game
