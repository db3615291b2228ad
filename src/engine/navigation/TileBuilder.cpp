/*
 * Turns the solids around one tile into the data that Detour loads. BuildTile fills a heightfield
 * with columns, lets Recast drop the ground that is too low or too near an edge, and traces the
 * rest into polygons, which Pack hands to Detour. The work takes in a border around the tile's
 * square; AffectedBy and Surroundings share its width, so a change marks the tiles that read it.
 * Nothing is kept from one call to the next.
 */
#include "engine/navigation/TileBuilder.h"

#include "engine/base/Log.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace vx {
namespace {

// Powers of two, so that a floor at a whole height gives a mesh at exactly that height.
constexpr float CELL_SIZE = 1.0f / 4;
constexpr float CELL_HEIGHT = 1.0f / 16;
constexpr float MAX_ALTITUDE = 64;
// The highest step an agent can take: 5 / 16 = 0.3125.
constexpr int CLIMB_CELLS = 5;
// Just under half a cell: the thinnest wall still fills a row, and one that ends on a cell's edge does not spill over.
constexpr float CELL_REACH = CELL_SIZE * 0.49f;
constexpr float MAX_EDGE_ERROR = 1.3f; // in cells: enough to straighten the staircase along a slanted wall

int RadiusCells(const AgentType& agent) { return static_cast<int>(std::ceil(agent.radius / CELL_SIZE)); }
// Erosion also eats inwards from the edge of the field, so the border has to be wider than the
// radius. A radius of 0.5 gives 2 + 3 = 5 cells, or 1.25 units.
int BorderCells(const AgentType& agent) { return RadiusCells(agent) + 3; }
float Border(const AgentType& agent) { return BorderCells(agent) * CELL_SIZE; }

void Check(bool succeeded) {
    if (!succeeded) Fail("a navigation tile could not be built");
}

// Fills the cells under a solid from its bottom to its top.
void AddColumns(rcContext& context, rcHeightfield& field, const Solid& solid, unsigned char area) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const Vec3 cell(CELL_SIZE, CELL_HEIGHT, CELL_SIZE);
    const Vec3 last(field.width - 1, RC_SPAN_MAX_HEIGHT, field.height - 1);
    const Bounds bounds = solid.Enclosure();
    // Height rounds to the nearest cell: with the field starting at -64, a top at 0 becomes cell
    // 1024, which is exactly 0 again. The bottom goes one cell lower, so a solid without thickness
    // still gets a span, here from 1023 to 1024.
    const glm::ivec3 high = clamp(round((bounds.max - origin) / cell), UP, last);
    const glm::ivec3 low = clamp(floor((bounds.min - origin) / cell) - 1.0f, Vec3(0), last);
    // Both lie within a span's range, as clamped.
    const auto bottom = static_cast<unsigned short>(low.y);
    const auto top = static_cast<unsigned short>(high.y);

    for (int z = low.z; z <= high.z; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 probe(origin.x + (x + 0.5f) * CELL_SIZE, solid.center.y, origin.z + (z + 0.5f) * CELL_SIZE);
            // The range above is a cell too generous at the sides; this distance from the middle
            // of the cell decides.
            if (Length(Flat(solid.ClosestPoint(probe) - probe)) > CELL_REACH) continue;
            Check(rcAddSpan(&context, field, x, z, bottom, top, area, 0));
        }
    }
}

TileData Pack(Tile tile, const AgentType& agent, rcPolyMesh& polygons) {
    TileData data;
    // Detour refuses to build a tile without polygons, and an empty tile is no failure.
    if (polygons.npolys == 0) return data;

    // Recast leaves the flags at zero, and a Detour query filter passes no polygon without a flag.
    std::fill_n(polygons.flags, polygons.npolys, WALKABLE_FLAG);
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .tileX = tile.x,
                                 .tileY = tile.z,
                                 .walkableHeight = agent.height,
                                 .walkableRadius = agent.radius,
                                 .walkableClimb = CLIMB_CELLS * CELL_HEIGHT,
                                 .cs = CELL_SIZE,
                                 .ch = CELL_HEIGHT};
    // Recast has already taken the border off these bounds, so they span the tile's own square.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* bytes = nullptr;
    Check(dtCreateNavMeshData(&params, &bytes, &data.size));
    // Detour allocated the bytes; from here on dtFree releases them.
    data.bytes.reset(bytes);
    return data;
}

} // namespace

std::vector<Tile> Tile::AffectedBy(const Bounds& bounds, const AgentType& agent) {
    // With a border of 1.25, bounds from 7 to 7.5 along X widen to 5.75 and 8.75, which gives
    // tiles 0 and 1.
    const glm::ivec3 low = floor((bounds.min - Border(agent)) / SIZE);
    const glm::ivec3 high = floor((bounds.max + Border(agent)) / SIZE);
    std::vector<Tile> tiles;
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.z; z <= high.z; ++z) tiles.push_back({x, z});
    }
    return tiles;
}

Bounds Tile::Surroundings(const AgentType& agent) const {
    const Vec3 corner(x * SIZE, 0, z * SIZE);
    const Vec3 margin(Border(agent), MAX_ALTITUDE, Border(agent));
    return {corner - margin, corner + Vec3(SIZE, 0, SIZE) + margin};
}

TileData BuildTile(Tile tile, const AgentType& agent, const std::vector<Solid>& floors,
                   const std::vector<Solid>& blockers) {
    rcContext context(false);
    const Bounds bounds = tile.Surroundings(agent);
    // For a radius of 0.5 this is (8 + 2 * 1.25) / 0.25 = 42 cells. Rounding keeps a float error
    // from losing one.
    const int cells = RoundToInt(bounds.Size().x / CELL_SIZE);
    const int heightCells = RoundToInt(agent.height / CELL_HEIGHT);

    rcHeightfield field;
    Check(rcCreateHeightfield(&context, field, cells, cells, &bounds.min.x, &bounds.max.x, CELL_SIZE, CELL_HEIGHT));
    for (const Solid& floor : floors) AddColumns(context, field, floor, RC_WALKABLE_AREA);
    // Blockers must come after the floors. When spans merge, a new one that is lower takes on the
    // walkable area if either has it, so a floor added after a wall would make the top of the wall
    // walkable.
    for (const Solid& blocker : blockers) AddColumns(context, field, blocker, RC_NULL_AREA);
    rcFilterWalkableLowHeightSpans(&context, heightCells, field);

    rcCompactHeightfield open;
    Check(rcBuildCompactHeightfield(&context, heightCells, CLIMB_CELLS, field, open));
    // The mesh marks where an agent's middle may be, so the ground shrinks by the radius, rounded
    // up to whole cells.
    Check(rcErodeWalkableArea(&context, RadiusCells(agent), open));
    // The last argument is the smallest region to keep: at 0, even tiny ones stay.
    Check(rcBuildLayerRegions(&context, open, BorderCells(agent), 0));

    rcContourSet contours;
    Check(rcBuildContours(&context, open, MAX_EDGE_ERROR, 0, contours));
    if (contours.nconts == 0) return {};
    rcPolyMesh polygons;
    Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    return Pack(tile, agent, polygons);
}

} // namespace vx
