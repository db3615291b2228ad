#pragma once

#include "engine/navigation/Navigation.h"

namespace vx {
class GameObject;
class NavSurface;
} // namespace vx

namespace vx::game {

// The game's questions about the navigation mesh, and the making of a dungeon's surfaces.
class NavigationService : public Service {
public:
    static constexpr std::string_view PLAYER_AGENT_TYPE = "Humanoid";
    static constexpr std::string_view ENEMY_AGENT_TYPE = "Enemy";
    static constexpr std::string_view BOSS_AGENT_TYPE = "Boss";

    // The layers that block sight.
    LayerMask LayersMask() const { return m_layersMask; }

    // 0 for a name that no agent type has.
    int GetAgentTypeId(std::string_view name) const;
    int GetAreaMaskFromName(std::string_view areaName) const;
    NavFilter WalkableFilter(int agentTypeId) const { return {agentTypeId, GetAreaMaskFromName("Walkable")}; }
    NavFilter WalkableFilter(std::string_view agentType) const { return WalkableFilter(GetAgentTypeId(agentType)); }

    // `position` itself when no mesh is that near.
    Vec3 GetNearestPosition(Vec3 position, float maxDistance, NavFilter filter) const;
    // A point on the mesh around `position`; none when a few tries all miss the mesh.
    std::optional<Vec3> GetRandomPosition(Vec3 position, float minimumRadius, float maximumRadius,
                                          NavFilter filter) const;

    NavSurface& CreateNavMeshSurfaceForAgentTypeId(GameObject& object, std::string_view agentType) const;

private:
    void OnEnable() override;

    LayerMask m_layersMask;
};

} // namespace vx::game
