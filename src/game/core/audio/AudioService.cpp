#include "game/core/audio/AudioService.h"

#include "engine/audio/AudioClip.h"
#include "game/core/audio/AudioController.h"
#include "game/core/audio/SoundSources.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/SettingsRecords.h"

namespace vx::game {

void AudioService::Describe(TypeBuilder<AudioService>& type) {
    type.Field("m_audioMixer", &AudioService::m_audioMixer)
        .Field("m_musicAudioMixer", &AudioService::m_musicAudioMixer)
        .Field("m_3dRolloffMode", &AudioService::m_3dRolloffMode)
        .Field("m_3dMinimumDistance", &AudioService::m_3dMinimumDistance)
        .Field("m_3dMaximumDistance", &AudioService::m_3dMaximumDistance);
}

Ref<AudioController> AudioService::Play2D(const Ref<AudioClip>& clip, bool loop) {
    if (!clip || !SoundFxEnabled()) return {};
    AudioController& player = Pool().Allocate();
    player.Play2D(*clip, m_audioMixer, loop);
    return player;
}

Ref<AudioController> AudioService::Play3D(const Ref<AudioClip>& clip, Vec3 localPosition, GameObject* parent,
                                          bool loop) {
    if (!clip || !SoundFxEnabled()) return {};
    AudioController& player = Pool().Allocate();
    player.Object().SetParent(parent);
    player.Object().SetLocalPosition(localPosition);
    player.Play3D(*clip, m_audioMixer, loop);
    return player;
}

void AudioService::Stop(const Ref<AudioController>& controller) {
    if (controller) FreeAudioController(*controller);
}

void AudioService::FreeAudioController(AudioController& controller) {
    controller.Silence();
    Pool().Free(controller);
}

void AudioService::PlayBGM(const Ref<AudioClip>& clip, float volume) {
    if (!clip || !MusicEnabled()) return;
    if (!m_music) m_music = GameObject::Create("MusicAudioController").AddComponent<MusicAudioController>();
    if (m_music->IsAudioPlaying(*clip)) return;
    StopBGM();
    m_music->Play(*clip, m_musicAudioMixer, volume);
}

void AudioService::StopBGM() {
    if (m_music) m_music->Stop();
}

bool AudioService::SoundFxEnabled() const {
    return m_profileService->Load<AudioServicePlayerProfileData>().m_soundFxEnabled;
}

void AudioService::SetSoundFxEnabled(bool enabled) {
    m_profileService->Load<AudioServicePlayerProfileData>().m_soundFxEnabled = enabled;
    m_profileService->Save<AudioServicePlayerProfileData>();
}

bool AudioService::MusicEnabled() const {
    return m_profileService->Load<AudioServicePlayerProfileData>().m_musicEnabled;
}

void AudioService::SetMusicEnabled(bool enabled) {
    if (!enabled) StopBGM();
    m_profileService->Load<AudioServicePlayerProfileData>().m_musicEnabled = enabled;
    m_profileService->Save<AudioServicePlayerProfileData>();
}

AudioControllerPool& AudioService::Pool() {
    if (!m_pool) m_pool = GameObject::Create("AudioControllerPool").AddComponent<AudioControllerPool>();
    return *m_pool;
}

} // namespace vx::game
