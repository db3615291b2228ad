/*
 * Once a frame, notes where the active agents stand, sorts these footprints into a grid, then
 * advances the agents one after another. While following its path an agent calls back into
 * Avoidance, which reads the same footprints: it sees the new places of agents that have already
 * moved and the old places of the rest. So the grid has to be covered before the first agent
 * walks, and brought up to date after each.
 */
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
// A wide crowd gets larger cells rather than more of them.
constexpr int MOST_CELLS_ACROSS = 64;

float Reach(float radius, float otherRadius) { return radius + otherRadius + PERSONAL_SPACE + LOOK_AHEAD; }

} // namespace

Crowd::Crowd() {
    World::Get<NavMeshes>(); // so that the meshes change before the agents walk
    World::On(Phase::Navigation).Add(this, &Crowd::Advance);
}

void Crowd::Advance() {
    // NavAgent::Advance divides by this time to get a velocity.
    if (Time::Delta() <= 0) return;
    EraseEmpty(m_agents);
    m_footprints.clear();
    m_widest = 0;
    for (const Ref<NavAgent>& agent : m_agents) {
        // A disabled agent on an active object keeps its footprint, so others still walk round it;
        // it is only left out of the advancing below.
        if (!agent->Object().IsActive()) continue;
        m_footprints.push_back({agent, agent->Object().Position(), agent->Radius()});
        m_widest = std::max(m_widest, agent->Radius());
    }
    // No agent looks further than this, so a search touches at most three cells each way. For two
    // radii of 0.45 it is 2.1.
    m_grid.Cover(m_footprints, Reach(m_widest, m_widest));
    for (std::size_t index = 0; index < m_footprints.size(); ++index) {
        Footprint& footprint = m_footprints[index];
        NavAgent& agent = *footprint.agent;
        if (agent.IsActiveAndEnabled()) Guarded(agent, [&] { agent.Advance(Time::Delta()); });
        // The grid finds the cell to leave from the position it was last given, so that one must
        // be handed over along with the new one.
        const Vec3 from = std::exchange(footprint.position, agent.Object().Position());
        m_grid.Move(static_cast<int>(index), from, footprint.position);
    }
}

Vec3 Crowd::Avoidance(const NavAgent& agent, Vec3 heading, Vec3 goal) const {
    const Vec3 position = agent.Object().Position();
    const Vec3 right = cross(UP, heading);
    Vec3 avoidance;
    // The other's radius is not known yet, so the search allows for the widest; the check on
    // `range` then uses the real one.
    for (const int index : m_grid.Near(position, Reach(agent.Radius(), m_widest))) {
        const Footprint& other = m_footprints[index];
        const Vec3 offset = Flat(other.position - position);
        const float space = agent.Radius() + other.radius + PERSONAL_SPACE;
        const float range = space + LOOK_AHEAD;
        if (SqrLength(offset) > range * range || other.agent == &agent) continue;

        // Of two in the very same place, the first to move steps aside.
        const float distance = Length(offset);
        const Vec3 away = distance > 0 ? -offset / distance : right;
        // With radii of 0.45, space is 1.1: the push is 0 at that distance, 1 at 0.88, and reaches
        // its limit of 4 at 0.55. At distance 0 the quotient is infinite and clamps to the same
        // limit.
        avoidance += away * REPULSION * Clamp01(space / distance - 1);

        // Step round someone who is in the way; but not round someone at the goal, which would be to circle them.
        const float aside = dot(offset, right);
        const bool inTheWay = dot(offset, heading) > 0 && std::abs(aside) < space;
        if (inTheWay && Length(Flat(goal - other.position)) > space) {
            // Grows as the other gets nearer and stands more squarely ahead. With space 1.1, range
            // 2.1, distance 1.6 and 0.55 aside, it is 0.5 * 0.5 = 0.25. Someone dead ahead is
            // passed on the right.
            avoidance +=
                (aside > 0 ? -right : right) * InverseLerp(range, space, distance) * (1 - std::abs(aside) / space);
        }
    }
    return avoidance;
}

void Crowd::Grid::Cover(std::span<const Footprint> footprints, float cellSize) {
    Vec3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Footprint& footprint : footprints) {
        min = glm::min(min, footprint.position);
        max = glm::max(max, footprint.position);
    }
    const Vec3 extent = footprints.empty() ? Vec3() : max - min;
    m_origin = footprints.empty() ? Vec3() : min;
    // An extent of 320 gives cells of at least 5, and with those 65 columns: the one added below
    // holds the footprint at the far edge.
    m_cellSize = std::max({cellSize, extent.x / MOST_CELLS_ACROSS, extent.z / MOST_CELLS_ACROSS});
    m_columns = static_cast<int>(extent.x / m_cellSize) + 1;
    m_rows = static_cast<int>(extent.z / m_cellSize) + 1;
    // Resizing keeps the cells that remain, contents included, so they are emptied first; their
    // storage is reused.
    for (std::vector<int>& cell : m_cells) cell.clear();
    m_cells.resize(static_cast<std::size_t>(m_columns * m_rows));
    for (std::size_t index = 0; index < footprints.size(); ++index) {
        CellAt(footprints[index].position).push_back(static_cast<int>(index));
    }
}

void Crowd::Grid::Move(int footprint, Vec3 from, Vec3 to) {
    std::vector<int>& before = CellAt(from);
    std::vector<int>& after = CellAt(to);
    if (&before == &after) return;
    std::erase(before, footprint);
    after.push_back(footprint);
}

// The result is a buffer that the next call overwrites.
const std::vector<int>& Crowd::Grid::Near(Vec3 position, float reach) {
    m_near.clear();
    if (m_cells.empty()) return m_near;
    for (int row = Row(position.z - reach), lastRow = Row(position.z + reach); row <= lastRow; ++row) {
        for (int column = Column(position.x - reach), lastColumn = Column(position.x + reach); column <= lastColumn;
             ++column) {
            const std::vector<int>& cell = m_cells[row * m_columns + column];
            m_near.insert(m_near.end(), cell.begin(), cell.end());
        }
    }
    // In the order of the list, so that the pushes add up as they always have.
    std::ranges::sort(m_near);
    return m_near;
}

int Crowd::Grid::Column(float x) const {
    const float column = (x - m_origin.x) / m_cellSize;
    // Clamped before the cast, as a float too large for an int has no defined conversion. With 5
    // columns, 7.5 becomes 4 and anything negative 0.
    return column > 0 ? static_cast<int>(std::min(column, static_cast<float>(m_columns - 1))) : 0;
}

int Crowd::Grid::Row(float z) const {
    const float row = (z - m_origin.z) / m_cellSize;
    return row > 0 ? static_cast<int>(std::min(row, static_cast<float>(m_rows - 1))) : 0;
}

} // namespace vx
