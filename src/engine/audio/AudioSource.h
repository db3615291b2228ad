#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vx {

// A volume control shared by many sources.
class MixerGroup : public Asset {
public:
    static void Describe(TypeBuilder<MixerGroup>& type);

    float volume = 1;
    bool muted = false;
};

// How a 3D sound fades between its minimum and maximum distance.
enum class Rolloff { Logarithmic, Linear };

// Plays one clip at a time, on real time, until it ends or the source is disabled. It behaves the same with no sound
// device.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    void Play();
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    Ref<MixerGroup> group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0; // 0: heard alike everywhere; 1: heard from where the object is
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 50;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    double m_endsAt = 0;
};

// The ears: 3D sounds are heard from the one enabled last. With none, they are heard alike everywhere.
class AudioListener : public Component {
protected:
    void OnEnable() override;
};

} // namespace vx
