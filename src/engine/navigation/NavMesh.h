#pragma once

#include "engine/navigation/TileBuilder.h"

#include <deque>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace vx {

class NavSurface;

// Where one agent type can walk: the floors of its surfaces, less what blocks them. It is made of tiles, so a door that
// opens costs only the few around it.
class NavMesh {
public:
    NavMesh(AgentType agent, LayerMask blockingLayers);

    // These mark tiles as out of date; each call of RebuildTile then brings one up to date, if there is one.
    void SetFloors(const NavSurface& surface, std::vector<Solid> floors);
    void Invalidate(const Bounds& bounds);
    bool RebuildTile();
    // Changes with every tile.
    unsigned Version() const { return m_version; }

    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance) const;
    // The rest start from the nearest point of the mesh, even if that is some way off.
    std::optional<Vec3> Snap(Vec3 position) const;
    std::optional<Vec3> Slide(Vec3 from, Vec3 offset) const;
    bool IsStraightWalk(Vec3 from, Vec3 to) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };
    struct Floors {
        Ref<const NavSurface> surface;
        std::vector<Solid> solids;
    };

    std::vector<Solid> FloorsWithin(const Bounds& region) const;
    std::vector<Solid> BlockersWithin(const Bounds& region) const;
    std::optional<Spot> Nearest(Vec3 position, float maxDistance) const;
    std::optional<Spot> Locate(Vec3 position) const;
    bool IsStraightWalk(const Spot& from, Vec3 to) const;
    NavPath Search(const Spot& start, const Spot& end) const;

    AgentType m_agent;
    LayerMask m_blockingLayers;
    std::vector<Floors> m_floors;
    std::deque<Tile> m_outdated; // oldest first, so that something that keeps moving starves nothing
    unsigned m_version = 0;
    dtNavMesh m_mesh;
    mutable dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
};

// The meshes of a world, one for each agent type, kept in step with the colliders that block them.
class NavMeshes final : public System {
public:
    NavMeshes();

    NavMesh& Of(int agentType) { return *m_meshes.at(agentType); }

private:
    // Spreads the work over frames, so that no door causes a hitch.
    void RebuildSomeTiles();
    void OnSolidChanged(int layer, const Bounds& bounds);

    LayerMask m_blockingLayers;
    std::vector<std::unique_ptr<NavMesh>> m_meshes;
};

// The first type when the name is empty. Throws for an unknown one.
int AgentTypeNamed(const std::string& name);

} // namespace vx
