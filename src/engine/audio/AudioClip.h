#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/audio/Synthesizer.h"
#include "engine/content/Asset.h"

namespace vx {

// A sound or a piece of music: a recipe under content/sounds, synthesised once in the process (see SoundBank), by its
// first load or ahead of it.
//
//     { "loudness": -20, "layers": [{ "wave": "Square", "pitch": [[0, 880], [1, 220]], "seconds": 0.15 }] }
//
// The layers (see SoundLayer) are mixed, and the mix is scaled to "loudness" in LUFS (see Loudness): a loop's
// integrated loudness, any other sound's loudest 400 ms. So sounds are balanced by what the ear hears rather than by
// their peaks. Its near-silent tail is cut off, since it would hold a voice for nothing. With "loop", the clip ends
// with its last step and what rings on is folded into its start. When every voice is busy, a sound of a higher
// "priority" takes the place of one of a lower.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);
    // How long loads have spent, in this process, synthesising sounds or waiting for them.
    static double SynthesisMilliseconds();
    // Has every recipe under sounds/ synthesised on threads of their own, for the loads to come.
    static void SynthesiseAhead();

    float Length() const { return static_cast<float>(m_samples->size()) / SAMPLE_RATE; }
    bool Loops() const { return m_loop; }
    int Priority() const { return m_priority; }
    // Mono, at SAMPLE_RATE.
    const std::vector<float>& Samples() const { return *m_samples; }

protected:
    void OnLoaded() override;
    bool KeepsSource() const override { return true; }

private:
    // Makes the samples from a copy of the recipe, so that it can run on any thread.
    SoundBank::Synthesis Synthesis() const;

    std::vector<SoundLayer> m_layers;
    float m_loudness = -20;
    float m_tempo = 120;
    bool m_loop = false;
    int m_priority = 0;
    std::shared_ptr<const std::vector<float>> m_samples = std::make_shared<const std::vector<float>>();
};

} // namespace vx
