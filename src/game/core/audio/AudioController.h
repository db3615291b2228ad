#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "game/core/pools/ComponentPoolController.h"

namespace vx::game {

class AudioService;

// One pooled player of sound effects. Unless it loops, it goes back to the pool when its clip ends.
class AudioController : public Component {
public:
    void Play2D(AudioClip& clip, Ref<MixerGroup> group, bool loop) { Play(clip, std::move(group), loop, 0); }
    void Play3D(AudioClip& clip, Ref<MixerGroup> group, bool loop);
    // Also calls off its return to the pool, which would otherwise cut off the next sound that it plays.
    void Silence();
    AudioSource& Source() const { return *m_source; }

private:
    void Awake() override;
    void Play(AudioClip& clip, Ref<MixerGroup> group, bool loop, float spatialBlend);
    Routine FreeAfter(float seconds);

    ServiceRef<AudioService> m_audioService;
    Ref<AudioSource> m_source;
};

class AudioControllerPool : public ComponentPoolController<AudioController> {};

} // namespace vx::game
