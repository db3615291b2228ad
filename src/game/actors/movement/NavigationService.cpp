/*
 * Answers questions about the navigation mesh by name and radius, with a fallback for names and
 * places that are not found. Movement classes fetch a filter here once and pass it back with each
 * search.
 */
#include "game/actors/movement/NavigationService.h"

#include "engine/base/Describe.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Random.h"

namespace vx::game {

constexpr int MAX_SAMPLES = 10;
constexpr float SAMPLE_REACH = 4;
constexpr float ON_MESH_TOLERANCE = 0.001f;

void NavigationService::OnEnable() { m_layersMask = LayerMask::Of({"NavMesh", "Wall"}); }

int NavigationService::GetAgentTypeId(std::string_view name) const {
    return navigation::FindAgentType(name).value_or(0);
}

int NavigationService::GetAreaMaskFromName(std::string_view areaName) const {
    // An unknown name selects the bit of area 31, not an empty mask.
    return 1 << navigation::FindArea(areaName).value_or(31);
}

Vec3 NavigationService::GetNearestPosition(Vec3 position, float maxDistance, NavFilter filter) const {
    return navigation::NearestPoint(position, maxDistance, filter).value_or(position);
}

std::optional<Vec3> NavigationService::GetRandomPosition(Vec3 position, float minimumRadius, float maximumRadius,
                                                         NavFilter filter) const {
    for (int attempt = 0; attempt < MAX_SAMPLES; ++attempt) {
        const float radius = Random::Range(minimumRadius, maximumRadius);
        const Vec3 sample = position + Flat(Random::InsideUnitSphere()) * radius;
        auto nearest = navigation::NearestPoint(sample, SAMPLE_REACH, filter);
        // Limits how far the snap to the mesh may shift a sample sideways. With a minimum radius
        // of 5, the reach of 4 is the tighter limit; with 0, the sample must lie right above or
        // below the mesh.
        if (nearest && Length(Flat(*nearest - sample)) < minimumRadius + ON_MESH_TOLERANCE) return nearest;
    }
    return std::nullopt;
}

NavSurface& NavigationService::CreateNavMeshSurfaceForAgentTypeId(GameObject& object,
                                                                  std::string_view agentType) const {
    return object.AddComponent<NavSurface>([&](NavSurface& surface) {
        surface.SetAgentTypeId(GetAgentTypeId(agentType));
        // Walls block sight but are left out here, so they give no floor.
        surface.SetFloorLayers(LayerMask::Of({"NavMesh"}));
    });
}

} // namespace vx::game
