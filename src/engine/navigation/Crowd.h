#pragma once

#include "engine/base/Math.h"
#include "engine/scene/World.h"

namespace vx {

class NavAgent;

// Advances a world's agents once in a frame, and tells each how to keep clear of the others. Agents only steer and
// never block, so that no throng can jam a doorway for good.
class Crowd final : public System {
public:
    Crowd();

    void Add(NavAgent& agent) { m_agents.emplace_back(agent); }
    // What to add to the unit `heading` of an agent that is walking to `goal`.
    Vec3 Avoidance(const NavAgent& agent, Vec3 heading, Vec3 goal) const;

private:
    struct Footprint {
        Ref<NavAgent> agent;
        Vec3 position;
        float radius;
    };

    void Advance();

    std::vector<Ref<NavAgent>> m_agents;
    std::vector<Footprint> m_footprints; // of the active ones
};

} // namespace vx
