/*
 * Keeps a source's play state as an end time on the real clock, apart from the output's voices: it
 * counts as playing until then even if the output gives it no voice. An end time of 0 means
 * stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/base/Describe.h"
#include "engine/scene/Time.h"

namespace vx {

void MixerGroup::Describe(TypeBuilder<MixerGroup>& type) {
    type.Field("volume", &MixerGroup::volume).Field("muted", &MixerGroup::muted);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // The old voice goes first, or the output could take a quick restart for a twin and drop it.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // A 3 s clip at pitch 2 ends after 1.5 s; the floor avoids dividing by a pitch of 0.
    m_endsAt = loop ? UNLIMITED : Time::RealNow() + clip->Length() / std::max(pitch, 0.01f);
    World::Get<AudioOutput>().Start(*this);
}

void AudioSource::Stop() {
    if (std::exchange(m_endsAt, 0) > 0) World::Get<AudioOutput>().Stop(*this);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < m_endsAt; }

void AudioListener::OnEnable() { World::Get<AudioOutput>().SetListener(*this); }

} // namespace vx
