#pragma once

#include "engine/audio/Loudness.h"

#include <span>
#include <string>
#include <vector>

namespace vx::game {

// How loud each sound of the content is as the game plays it: the clip's own loudness (see Loudness), with the volume
// that it is played at and the volume of its mixer group.
struct SoundLevel {
    std::string path; // "sounds/impacts/Explosion"
    bool music = false;
    Loudness loudness;
    float trebleShare = 0; // of its energy, above 8 kHz
};

// The share of the energy of a sound that lies above `hertz`, parted by a steep high-pass.
float ShareAbove(std::span<const float> samples, float hertz);

// Loads all content, to find out who plays what at which volume.
std::vector<SoundLevel> MeasureSoundLevels();

} // namespace vx::game
