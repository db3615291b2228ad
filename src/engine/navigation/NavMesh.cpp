/*
 * Keeps one tiled Detour mesh per agent type in step with the floors and blocking solids, and
 * answers questions about walking on it. A change only marks the tiles it touches; each frame a
 * few of them are rebuilt, which raises the mesh's version, and agents that see a new version snap
 * to the mesh and plan again. Queries first move a position to the nearest point on the mesh, then
 * slide, cast a ray or search from there, and come back empty-handed when no mesh is near.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vx {
namespace {

constexpr int MAX_TILES = 4096;
constexpr int MAX_TILE_POLYGONS = 512;
constexpr int MAX_SEARCH_NODES = 4096;
constexpr int MAX_PATH_POLYGONS = 512;
constexpr int MAX_PATH_CORNERS = 128;
constexpr int MAX_SLIDE_POLYGONS = 32;
constexpr int TILES_PER_FRAME = 2; // of each mesh

constexpr float ON_MESH = 0.001f;
constexpr float SNAP_NEAR = 0.5f;
constexpr float SNAP_FAR = 12;
// A goal this much further from the mesh than the agent's radius still counts as reached.
constexpr float GOAL_SLACK = 1;

void Check(dtStatus status) {
    if (dtStatusFailed(status)) Fail("the navigation mesh is too large");
}

// Boxes that merely touch count as intersecting.
bool Intersect(const Bounds& a, const Bounds& b) {
    return all(lessThanEqual(a.min, b.max)) && all(lessThanEqual(b.min, a.max));
}

} // namespace

NavMesh::NavMesh(AgentType agent, LayerMask blockingLayers)
    : m_agent(std::move(agent)), m_blockingLayers(blockingLayers) {
    const dtNavMeshParams params{{}, Tile::SIZE, Tile::SIZE, MAX_TILES, MAX_TILE_POLYGONS};
    Check(m_mesh.init(&params));
    Check(m_query.init(&m_mesh, MAX_SEARCH_NODES));
}

void NavMesh::SetFloors(const NavSurface& surface, std::vector<Solid> floors) {
    auto entry = std::ranges::find_if(m_floors, [&](const Floors& known) { return known.surface == &surface; });
    if (entry == m_floors.end()) entry = m_floors.insert(entry, {surface});

    const auto invalidateMissing = [this](const std::vector<Solid>& solids, const std::vector<Solid>& from) {
        for (const Solid& solid : solids) {
            if (!Contains(from, solid)) Invalidate(solid.Enclosure());
        }
    };
    // Only differences cost a rebuild: going from floors A and B to B and C marks the tiles round
    // A, then those round C. A floor that moved counts as both, so its old and new places are
    // marked.
    invalidateMissing(entry->solids, floors);
    invalidateMissing(floors, entry->solids);
    entry->solids = std::move(floors);
    // Erased only after the invalidation above, which does nothing while no floors are known:
    // otherwise the tiles of the last surface would never be marked and would stay walkable.
    if (entry->solids.empty()) m_floors.erase(entry);
}

void NavMesh::Invalidate(const Bounds& bounds) {
    // Without floors there is nothing to walk on. Solids that change meanwhile are not lost, since
    // a tile asks physics for its blockers when it is built.
    if (m_floors.empty()) return;
    for (const Tile tile : Tile::AffectedBy(bounds, m_agent)) {
        // A tile waits once, however many changes touch it before its turn.
        if (!Contains(m_outdated, tile)) m_outdated.push_back(tile);
    }
}

// Returns true after building one tile, false once none is waiting. Tiles without floors nearby
// are only removed, which is cheap, so the loop goes straight on to the next.
bool NavMesh::RebuildTile() {
    while (!m_outdated.empty()) {
        const Tile tile = m_outdated.front();
        m_outdated.pop_front();
        ++m_version;
        // The old tile has to go first, since Detour refuses to add one where another lies. The
        // version rises even if nothing replaces it, because paths across it are no longer good.
        if (const dtTileRef old = m_mesh.getTileRefAt(tile.x, tile.z, 0)) m_mesh.removeTile(old, nullptr, nullptr);

        const Bounds region = tile.Surroundings(m_agent);
        const std::vector<Solid> floors = FloorsWithin(region);
        if (floors.empty()) continue;

        TileData data = BuildTile(tile, m_agent, floors, BlockersWithin(region));
        // The flag makes the mesh free the bytes along with the tile, hence the release.
        if (data.bytes) Check(m_mesh.addTile(data.bytes.release(), data.size, DT_TILE_FREE_DATA, 0, nullptr));
        return true;
    }
    return false;
}

std::vector<Solid> NavMesh::FloorsWithin(const Bounds& region) const {
    std::vector<Solid> within;
    for (const Floors& floors : m_floors) {
        for (const Solid& solid : floors.solids) {
            if (Intersect(solid.Enclosure(), region)) within.push_back(solid);
        }
    }
    return within;
}

std::vector<Solid> NavMesh::BlockersWithin(const Bounds& region) const {
    const Solid box{.center = region.Center(), .halfSize = region.Size() / 2.0f};
    std::vector<Solid> within;
    for (const Ref<Collider>& collider : physics::Overlap(box, {m_blockingLayers}))
        within.push_back(collider->WorldSolid());
    return within;
}

// Detour searches a box, whose corners lie further off than `maxDistance`, so the distance is
// checked afterwards: with 0.5, a point 0.4 away along both x and z is 0.57 away and refused. A
// distance of 0 is raised to ON_MESH, so a position on the mesh still finds itself.
std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float maxDistance) const {
    if (!IsFinite(position)) return std::nullopt;
    constexpr float FARTHEST = 256;
    const Vec3 reach(std::clamp(maxDistance, ON_MESH, FARTHEST));
    Spot spot;
    m_query.findNearestPoly(&position.x, &reach.x, &m_filter, &spot.polygon, &spot.point.x);
    return spot.polygon && Distance(spot.point, position) <= reach.x ? std::optional(spot) : std::nullopt;
}

// An agent that is already on the mesh is found in the small box; the wide search is left for
// those that have strayed.
std::optional<NavMesh::Spot> NavMesh::Locate(Vec3 position) const {
    const auto near = Nearest(position, SNAP_NEAR);
    return near ? near : Nearest(position, SNAP_FAR);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) const {
    const auto spot = Nearest(position, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::Snap(Vec3 position) const {
    const auto spot = Locate(position);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::Slide(Vec3 from, Vec3 offset) const {
    const auto start = Locate(from);
    if (!start) return std::nullopt;

    // Starts from the mesh rather than from `from`, so even a zero offset brings a stray position
    // back onto it. Height in the offset is ignored.
    const Vec3 goal = start->point + Flat(offset);
    Vec3 end = start->point;
    std::array<dtPolyRef, MAX_SLIDE_POLYGONS> crossed;
    int count = 0;
    m_query.moveAlongSurface(start->polygon, &start->point.x, &goal.x, &m_filter, &end.x, crossed.data(), &count,
                             Count(crossed));
    // moveAlongSurface does not follow the ground's height, so that is read from the last polygon
    // entered.
    if (count > 0) m_query.getPolyHeight(crossed[count - 1], &end.x, &end.y);
    return end;
}

bool NavMesh::IsStraightWalk(Vec3 from, Vec3 to) const {
    const auto start = Locate(from);
    return start && IsStraightWalk(*start, to);
}

bool NavMesh::IsStraightWalk(const Spot& from, Vec3 to) const {
    dtRaycastHit hit{};
    m_query.raycast(from.polygon, &from.point.x, &to.x, &m_filter, 0, &hit);
    // Corners lie on the edge of the mesh, so a ray that ends on one may be stopped just short.
    return (1 - hit.t) * Distance(from.point, to) < ON_MESH || hit.t > 1;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Locate(from), end = Locate(to);
    if (!start || !end) return {};

    // A clear line needs no search and gives just two corners.
    NavPath path = IsStraightWalk(*start, end->point) ? NavPath{NavPath::Status::Complete, {start->point, end->point}}
                                                      : Search(*start, *end);
    // The path leads to the mesh point nearest the goal, which may be well short of it. With a
    // radius of 0.45, a goal more than 1.45 away across the ground makes the path partial.
    if (path.IsComplete() && Length(Flat(to - end->point)) > m_agent.radius + GOAL_SLACK)
        path.status = NavPath::Status::Partial;
    return path;
}

NavPath NavMesh::Search(const Spot& start, const Spot& end) const {
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons;
    int polygonCount = 0;
    m_query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &m_filter, polygons.data(),
                     &polygonCount, Count(polygons));
    if (polygonCount == 0) return {};

    // This also moves the end of a partial path into the last polygon reached.
    std::vector<Vec3> corners(MAX_PATH_CORNERS);
    int cornerCount = 0;
    m_query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                             nullptr, &cornerCount, Count(corners));
    corners.resize(cornerCount);
    // If the goal cannot be reached, or the list of polygons is full, the list ends in some other
    // polygon.
    const bool complete = polygons[polygonCount - 1] == end.polygon;
    return {complete ? NavPath::Status::Complete : NavPath::Status::Partial, std::move(corners)};
}

NavMeshes::NavMeshes() {
    const auto& settings = GetService<NavigationSettings>();
    m_blockingLayers = settings.BlockingLayers();
    // In the order of the agent types, which is what an agent type's id counts.
    for (const AgentType& agent : settings.AgentTypes())
        m_meshes.push_back(std::make_unique<NavMesh>(agent, m_blockingLayers));
    physics::SolidsChanged().Add(this, &NavMeshes::OnSolidChanged);
    World::On(Phase::Navigation).Add(this, &NavMeshes::RebuildSomeTiles);
}

void NavMeshes::OnSolidChanged(int layer, const Bounds& bounds) {
    if (!m_blockingLayers.Has(layer)) return;
    for (const auto& mesh : m_meshes) mesh->Invalidate(bounds);
}

void NavMeshes::RebuildSomeTiles() {
    physics::CatchUp();
    for (const auto& mesh : m_meshes) {
        // With 50 tiles outdated this takes 25 frames; until its turn comes, each tile stays
        // walkable as it was.
        for (int tile = 0; tile < TILES_PER_FRAME; ++tile) mesh->RebuildTile();
    }
}

int AgentTypeNamed(const std::string& name) {
    // No name means the first type, but an unknown one fails rather than falling back to it.
    if (name.empty()) return 0;
    const std::optional<int> id = navigation::FindAgentType(name);
    if (!id) Fail("there is no agent type \"{}\"", name);
    return *id;
}

} // namespace vx
