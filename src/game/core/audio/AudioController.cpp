#include "game/core/audio/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "game/core/audio/AudioService.h"

namespace vx::game {

void AudioController::Play3D(AudioClip& clip, Ref<MixerGroup> group, bool loop) {
    m_source->rolloff = m_audioService->Audio3dRolloffMode();
    m_source->minDistance = m_audioService->Audio3dMinimumDistance();
    m_source->maxDistance = m_audioService->Audio3dMaximumDistance();
    Play(clip, std::move(group), loop, 1);
}

void AudioController::Silence() {
    StopAllRoutines();
    m_source->Stop();
    m_source->clip = nullptr;
}

void AudioController::Awake() { m_source = Object().AddComponent<AudioSource>(); }

void AudioController::Play(AudioClip& clip, Ref<MixerGroup> group, bool loop, float spatialBlend) {
    m_source->clip = clip;
    m_source->group = std::move(group);
    m_source->loop = loop;
    m_source->spatialBlend = spatialBlend;
    m_source->volume = 1;
    m_source->Play();
    if (!loop) StartRoutine(FreeAfter(clip.Length()));
}

Routine AudioController::FreeAfter(float seconds) {
    co_await RealSeconds(seconds);
    m_audioService->FreeAudioController(*this);
}

} // namespace vx::game
