#pragma once

#include "engine/scene/World.h"

namespace vx {

// How much a frame may cost.
class Quality : public System {
public:
    struct Settings {
        float resolution;    // of the scene, as a share of the screen's
        int samples;         // per pixel, for smooth edges; 0 for none
        float shadowDetail;  // the ground light map's size, as a share of the screen's
        int shadowBlurs;     // passes that soften it
        bool lampsOnObjects; // otherwise point lights only light the ground
        bool bloom;          // where the post-processing profile asks for it
    };
    static constexpr int LEVEL_COUNT = 4;

    // From 0 (low) to 3 (very high); others are clamped.
    static int Level() { return World::Get<Quality>().m_level; }
    static void SetLevel(int level);
    static const Settings& Current();

private:
    int m_level = 1;
};

} // namespace vx
