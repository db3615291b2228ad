#include "engine/navigation/Crowd.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

constexpr float PERSONAL_SPACE = 0.2f;
constexpr float LOOK_AHEAD = 1;
// At this, pressing a fifth of the way into someone's space cancels a full stride towards them.
constexpr float REPULSION = 4;

} // namespace

Crowd::Crowd() {
    World::Get<NavMeshes>(); // so that the meshes change before the agents walk
    World::On(Phase::Navigation).Add(this, &Crowd::Advance);
}

void Crowd::Advance() {
    if (Time::Delta() <= 0) return;
    EraseEmpty(m_agents);
    m_footprints.clear();
    for (const Ref<NavAgent>& agent : m_agents) {
        if (agent->Object().IsActive()) m_footprints.push_back({agent, agent->Object().Position(), agent->Radius()});
    }
    for (Footprint& footprint : m_footprints) {
        NavAgent& agent = *footprint.agent;
        if (agent.IsActiveAndEnabled()) Guarded(agent, [&] { agent.Advance(Time::Delta()); });
        footprint.position = agent.Object().Position();
    }
}

Vec3 Crowd::Avoidance(const NavAgent& agent, Vec3 heading, Vec3 goal) const {
    const Vec3 position = agent.Object().Position();
    const Vec3 right = cross(UP, heading);
    Vec3 avoidance;
    for (const Footprint& other : m_footprints) {
        const Vec3 offset = Flat(other.position - position);
        const float space = agent.Radius() + other.radius + PERSONAL_SPACE;
        const float range = space + LOOK_AHEAD;
        if (SqrLength(offset) > range * range || other.agent == &agent) continue;

        // Of two in the very same place, the first to move steps aside.
        const float distance = Length(offset);
        const Vec3 away = distance > 0 ? -offset / distance : right;
        avoidance += away * REPULSION * Clamp01(space / distance - 1);

        // Step round someone who is in the way; but not round someone at the goal, which would be to circle them.
        const float aside = dot(offset, right);
        const bool inTheWay = dot(offset, heading) > 0 && std::abs(aside) < space;
        if (inTheWay && Length(Flat(goal - other.position)) > space) {
            avoidance +=
                (aside > 0 ? -right : right) * InverseLerp(range, space, distance) * (1 - std::abs(aside) / space);
        }
    }
    return avoidance;
}

} // namespace vx
