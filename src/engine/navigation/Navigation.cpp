/*
 * Answers navigation questions by passing them to the mesh of the filter's agent type in the
 * current world. A filter that leaves out the one walkable area gets an empty answer without a
 * mesh being asked.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavMesh.h"

namespace vx {

void AgentType::Describe(TypeBuilder<AgentType>& type) {
    type.Field("name", &AgentType::name).Field("radius", &AgentType::radius).Field("height", &AgentType::height);
}

void NavigationSettings::Describe(TypeBuilder<NavigationSettings>& type) {
    type.Field("agentTypes", &NavigationSettings::m_agentTypes)
        .Field("blockingLayers", &NavigationSettings::m_blockingLayers);
}

float NavPath::Length() const {
    float length = 0;
    // Starts at the second corner, so a path with one corner or none has length 0. Corners (0, 0,
    // 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

namespace navigation {
namespace {

constexpr int WALKABLE_AREA = 0;

const NavMesh* MeshFor(NavFilter filter) {
    // An area's number is its bit in the mask: ~0 has bit 0 set and passes, while 2 does not and
    // gives null. An agent type outside the list throws.
    return filter.areaMask & (1 << WALKABLE_AREA) ? &World::Get<NavMeshes>().Of(filter.agentType) : nullptr;
}

} // namespace

std::optional<int> FindAgentType(std::string_view name) {
    const std::vector<AgentType>& types = GetService<NavigationSettings>().AgentTypes();
    const auto found = std::ranges::find(types, name, &AgentType::name);
    // The place in the list is the id, and the first of two equal names wins.
    return found == types.end() ? std::nullopt : std::optional<int>(found - types.begin());
}

std::optional<int> FindArea(std::string_view name) {
    return name == "Walkable" ? std::optional(WALKABLE_AREA) : std::nullopt;
}

std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, NavFilter filter) {
    const NavMesh* mesh = MeshFor(filter);
    return mesh ? mesh->NearestPoint(position, maxDistance) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to, NavFilter filter) {
    const NavMesh* mesh = MeshFor(filter);
    return mesh ? mesh->FindPath(from, to) : NavPath();
}

} // namespace navigation
} // namespace vx
