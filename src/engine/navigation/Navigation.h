#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Layers.h"

namespace vx {

// A size of walker. Each has a mesh of its own, which keeps `radius` clear of every wall.
struct AgentType {
    static void Describe(TypeBuilder<AgentType>& type);

    std::string name;
    float radius = 0.5f;
    float height = 2;
};

// The agent types, whose ids are their places in the list, and the layers that stop walking. Every solid collider on
// one of those layers cuts itself out of the meshes for as long as it is enabled, so a door needs nothing else.
//
//     { "type": "NavigationSettings", "agentTypes": [{ "name": "Boss", "radius": 1 }], "blockingLayers": ["Wall"] }
class NavigationSettings final : public Service {
public:
    static void Describe(TypeBuilder<NavigationSettings>& type);

    const std::vector<AgentType>& AgentTypes() const { return m_agentTypes; }
    LayerMask BlockingLayers() const { return m_blockingLayers; }

private:
    std::vector<AgentType> m_agentTypes{AgentType{}};
    LayerMask m_blockingLayers{0};
};

struct NavFilter {
    int agentType = 0;
    int areaMask = ~0;
};

struct NavPath {
    // A partial path ends as near to its goal as one can walk.
    enum class Status { Invalid, Partial, Complete };

    Status status = Status::Invalid;
    std::vector<Vec3> corners; // from the start to the end, both included

    bool IsComplete() const { return status == Status::Complete; }
    float Length() const;
};

// Questions about the navigation meshes of the current world.
namespace navigation {

std::optional<int> FindAgentType(std::string_view name);
// All of a mesh is one area, "Walkable".
std::optional<int> FindArea(std::string_view name);

std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, NavFilter filter);
// Both ends are first moved to the nearest point of the mesh.
NavPath FindPath(Vec3 from, Vec3 to, NavFilter filter);

} // namespace navigation
} // namespace vx
