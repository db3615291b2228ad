#include "game/core/audio/SoundSources.h"

#include "game/core/audio/AudioService.h"

namespace vx::game {

void MusicAudioController::Play(AudioClip& clip, Ref<MixerGroup> group, float volume) {
    m_source->clip = clip;
    m_source->group = std::move(group);
    m_source->loop = true;
    m_source->volume = volume;
    m_source->Play();
}

void SoundEffectSource::OnEnable() {
    if (GetService<AudioService>().SoundFxEnabled()) Play();
}

} // namespace vx::game
