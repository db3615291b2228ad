#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

// Sets the frame rate that the game aims for.
class AppSettings : public Component {
public:
    // By the player's setting.
    static void ApplyFrameRate();

private:
    void OnEnable() override { ApplyFrameRate(); }
};

} // namespace vx::game
