#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/GameObject.h"

#include <map>

namespace vx::game {

// What the bot sees that could hurt it: shots, enemies, hazards and warning marks. As a player does, it tells where
// things are going from how they have moved, and needs a moment to notice something new.
class Dangers {
public:
    void Look(float secondsSinceLastLook);
    // How bad it is to stand at that point, that many seconds from now.
    float At(Vec3 point, float seconds) const;

private:
    struct Danger {
        Solid solid;
        Vec3 velocity;
        float weight = 1;
        float secondsSeen = 0;
    };

    void See(const GameObject& object, const Solid& solid, float weight);

    std::map<const GameObject*, Danger> m_before; // the keys are only compared
    std::map<const GameObject*, Danger> m_now;
    float m_interval = 0;
};

} // namespace vx::game
