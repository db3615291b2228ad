#pragma once

#include "engine/audio/Synthesizer.h"
#include "engine/content/Asset.h"

namespace vx {

// A sound or a piece of music: a recipe under content/sounds, synthesised when it is first heard.
//
//     { "volume": 0.6, "layers": [{ "wave": "Square", "pitch": [[0, 880], [1, 220]], "seconds": 0.15 }] }
//
// The layers (see SoundLayer) are mixed, and the mix is scaled so that its peak is "volume". With "loop", the clip ends
// with its last step and what rings on is folded into its start.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    float Length() const { return m_length; }
    // Mono, at SAMPLE_RATE.
    std::vector<float> Synthesize() const;

protected:
    void OnLoaded() override;

private:
    std::vector<SoundLayer> m_layers;
    float m_volume = 0.7f;
    float m_tempo = 120;
    bool m_loop = false;
    float m_length = 0;
};

} // namespace vx
