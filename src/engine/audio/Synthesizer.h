#pragma once

#include "engine/base/Math.h"
#include "engine/base/Type.h"

namespace vx {

inline constexpr int SAMPLE_RATE = 32000;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound: an oscillator, an envelope, filters and an echo. Curves run from 0 to 1 over each note.
//
// Without "notes" it sounds once, for "seconds", at "pitch" in hertz. "notes" is a list of bars that is played "repeat"
// times. A bar has one word for each step: a note ("C4", "F#2"), a chord ("C4+E4"), "x" for "pitch" itself as drums
// need it, "-" to hold the note before, or "." to rest. A note lasts its steps, or "seconds" if that is given.
class SoundLayer {
public:
    static void Describe(TypeBuilder<SoundLayer>& type);

    void Prepare(float tempo);
    float WrittenLength() const { return m_writtenLength; }
    float RingingLength() const;
    std::vector<float> Render() const;

private:
    struct Note {
        float start;
        float seconds;
        float hertz; // 0: follow the pitch curve
    };

    void ReadStep(std::string_view word, float stepSeconds, const Node& bar, std::size_t& heldFrom);
    std::vector<float> RenderNote(float hertz, float seconds) const;
    float Envelope(float time, float seconds) const;

    Wave m_wave = Wave::Sine;
    Curve m_pitch{{{0, 440}}};
    std::optional<float> m_seconds;
    float m_delay = 0;
    float m_gain = 1;
    float m_attack = 0.004f; // seconds to full level
    float m_decay = 2;       // the power by which the level falls to nothing: 0 holds it, 4 is a pluck
    Curve m_lowpass;         // hertz
    float m_resonance = 0;   // 0 to 1
    float m_highpass = 0;    // hertz
    Vec2 m_vibrato;          // hertz, and depth as a share of the pitch
    Vec2 m_fm;               // the modulator's frequency as a multiple of the pitch, and its depth
    float m_detune = 0;      // a second oscillator, higher by this share
    float m_drive = 0;
    Vec2 m_echo; // seconds, and the share that comes back
    std::vector<Node> m_bars;
    float m_step = 0.25f; // beats
    int m_repeat = 1;

    std::vector<Note> m_notes;
    float m_writtenLength = 0;
};

} // namespace vx
