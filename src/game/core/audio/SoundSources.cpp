#include "game/core/audio/SoundSources.h"

#include "game/core/audio/AudioService.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

void MusicAudioController::Play(AudioClip& clip, Ref<MixerGroup> group, float volume) {
    m_source->clip = clip;
    m_source->group = std::move(group);
    m_source->loop = true;
    m_source->volume = volume;
    m_source->Play();
}

void SoundEffectSource::OnEnable() {
    const AudioService& audio = GetService<AudioService>();
    group = audio.EffectsGroup();
    if (audio.SoundFxEnabled()) Play();
}

AudioService& MusicController::Audio() const { return *m_audioService; }

PlayerProfileService& MusicController::Profiles() const { return *m_profileService; }

} // namespace vx::game
