#pragma once

#include <string>
#include <vector>

namespace vx::game {

// How loud each sound of the content is as the game plays it: the clip's own loudness (see Loudness), with the volume
// that it is played at and the volume of its mixer group.
struct SoundLevel {
    std::string path; // "sounds/impacts/Explosion"
    bool music = false;
    float loudness = 0; // dB(A)
};

// Loads all content, to find out who plays what at which volume.
std::vector<SoundLevel> MeasureSoundLevels();

} // namespace vx::game
