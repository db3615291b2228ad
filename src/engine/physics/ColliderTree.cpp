#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>

#include <bit>
#include <unordered_map>

namespace vx {
namespace {

// What moves gets a leaf this much larger than itself, so that most of its moves leave the tree alone.
constexpr float LEAF_SLACK = 0.5f;
constexpr int BOTTOM_UP_LEAVES = 8;

// A square holds about one wall and one actor at the density of a fight; a shot's search covers one square or a few.
constexpr float CELL_SIZE = 4;
// A collider over more squares (the ground, a zone) is looked at by every search of its layer, and a search over more
// squares goes through the tree.
constexpr int MOST_CELLS_FILED = 64;
constexpr int MOST_CELLS_SEARCHED = 16;
// Far enough for any world, near enough that the squares' numbers cannot overflow.
constexpr float FARTHEST_CELL = 1e6f;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

// A coordinate that is not a number lands in the farthest square, where nothing meets it.
int CellAt(float coordinate) {
    const float cell = std::floor(coordinate / CELL_SIZE);
    return static_cast<int>(cell < FARTHEST_CELL ? std::max(cell, -FARTHEST_CELL) : FARTHEST_CELL);
}

CellSpan CellsOf(const Bounds& bounds) {
    return {{CellAt(bounds.min.x), CellAt(bounds.min.z)}, {CellAt(bounds.max.x), CellAt(bounds.max.z)}};
}

std::uint64_t CellKey(int column, int row) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

template <class Visit> void ForEachCell(const CellSpan& cells, Visit visit) {
    for (int column = cells.min.x; column <= cells.max.x; ++column) {
        for (int row = cells.min.y; row <= cells.max.y; ++row) visit(CellKey(column, row));
    }
}

// Whether a search that has reached the collider gives it.
bool IsFound(const Proxy& proxy, CastFilter filter) {
    const bool skipped = proxy.trigger && filter.triggers == Triggers::Skip;
    return !skipped && proxy.IsDetectable();
}

bool BoundsMeet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

} // namespace

struct ColliderTree::LayerTree {
    btDbvt tree;
    int leavesWhenRebuilt = 0;
    std::unordered_map<std::uint64_t, std::vector<Proxy*>> cells;
    std::vector<Proxy*> wide; // those over too many squares to file
};

ColliderTree::ColliderTree() : m_layers(Layers::COUNT) {}
ColliderTree::~ColliderTree() = default;

Proxy& ColliderTree::Add(Collider& collider) {
    auto added = std::make_unique<Proxy>();
    Proxy& proxy = *added;
    m_proxies.Add(std::move(added));
    proxy.collider = &collider;
    proxy.serial = ++m_lastSerial;
    MarkStale(proxy);
    return proxy;
}

void ColliderTree::Remove(Proxy& proxy) {
    if (proxy.stale) m_stale.Take(proxy.stalePlace);
    Unfile(proxy);
    if (proxy.leaf) {
        m_layers[proxy.layer].tree.remove(proxy.leaf);
        if (!proxy.trigger) Changed(proxy.layer, proxy.bounds);
    }
    // Destroys the proxy: it goes last.
    m_proxies.Take(proxy.place);
}

void ColliderTree::MarkStale(Proxy& proxy) {
    if (std::exchange(proxy.stale, true)) return;
    m_stale.Add(&proxy);
}

// A listener to the changes may move other colliders, which then join the list.
void ColliderTree::Refresh() {
    m_stale.ForEach([this](Proxy* proxy) { Place(*proxy); });
    m_stale.Clear();
}

void ColliderTree::Place(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.stale = false;
    // Only a body further up can be lost by a change of parent.
    if (!proxy.body || &proxy.body->Object() != &collider.Object()) proxy.body = collider.Body();

    const Solid solid = collider.WorldSolid();
    const int layer = collider.Object().Layer();
    if (proxy.leaf && solid == proxy.solid && layer == proxy.layer && collider.IsTrigger() == proxy.trigger) return;

    if (proxy.leaf && !proxy.trigger) Changed(proxy.layer, proxy.bounds);
    if (proxy.leaf && layer != proxy.layer) m_layers[proxy.layer].tree.remove(std::exchange(proxy.leaf, nullptr));
    const Bounds bounds = solid.Enclosure();
    const CellSpan cells = CellsOf(bounds);
    if (layer != proxy.layer || cells != proxy.cells) Unfile(proxy);
    proxy.solid = solid;
    proxy.bounds = bounds;
    proxy.layer = layer;
    proxy.trigger = collider.IsTrigger();
    if (!proxy.trigger) Changed(proxy.layer, proxy.bounds);

    if (!proxy.filed) File(proxy, cells);

    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        m_layers[layer].tree.update(proxy.leaf, volume, LEAF_SLACK);
    } else {
        proxy.leaf = m_layers[layer].tree.insert(volume, &proxy);
    }
}

void ColliderTree::File(Proxy& proxy, const CellSpan& cells) {
    LayerTree& layer = m_layers[proxy.layer];
    proxy.cells = cells;
    proxy.filed = true;
    if (cells.Count() > MOST_CELLS_FILED) {
        layer.wide.push_back(&proxy);
        return;
    }
    ForEachCell(cells, [&](std::uint64_t key) { layer.cells[key].push_back(&proxy); });
}

// The order within a square does not matter: a search sorts what it finds.
void ColliderTree::Unfile(Proxy& proxy) {
    if (!std::exchange(proxy.filed, false)) return;
    LayerTree& layer = m_layers[proxy.layer];
    const auto takeOut = [&](std::vector<Proxy*>& filed) {
        *std::ranges::find(filed, &proxy) = filed.back();
        filed.pop_back();
    };
    if (proxy.cells.Count() > MOST_CELLS_FILED) {
        takeOut(layer.wide);
        return;
    }
    // An empty square is kept for the next to come, as shots cross squares all the time.
    ForEachCell(proxy.cells, [&](std::uint64_t key) { takeOut(layer.cells.find(key)->second); });
}

void ColliderTree::Balance() {
    Refresh();
    for (LayerTree& layer : m_layers) {
        layer.leavesWhenRebuilt = std::min(layer.leavesWhenRebuilt, layer.tree.m_leaves);
        if (layer.tree.m_leaves <= 2 * layer.leavesWhenRebuilt) continue;
        layer.tree.optimizeTopDown(BOTTOM_UP_LEAVES);
        layer.leavesWhenRebuilt = layer.tree.m_leaves;
    }
}

template <class Reaches> const ColliderTree::Found& ColliderTree::Find(CastFilter filter, Reaches reaches) {
    Refresh();
    m_found.clear();
    // Each node is tested as it is found, so that only those reached are kept for a visit.
    const auto visit = [&](const btDbvtNode* node) {
        if (node && reaches(node->volume)) m_unvisited.push_back(node);
    };
    for (std::uint32_t left = filter.layers.bits; left != 0; left &= left - 1) {
        visit(m_layers[std::countr_zero(left)].tree.m_root);
    }
    while (!m_unvisited.empty()) {
        const btDbvtNode& node = *m_unvisited.back();
        m_unvisited.pop_back();
        if (node.isinternal()) {
            visit(node.childs[0]);
            visit(node.childs[1]);
            continue;
        }
        Proxy& proxy = *static_cast<Proxy*>(node.data);
        if (IsFound(proxy, filter)) m_found.push_back(&proxy);
    }
    std::ranges::sort(m_found, {}, &Proxy::serial);
    return m_found;
}

// Searches the squares that the box covers. It finds only those whose own bounds meet the box, where the tree also
// gives those whose slack does: the callers test the shapes themselves, so they get the same from both.
const ColliderTree::Found& ColliderTree::Within(const Bounds& bounds, CastFilter filter) {
    const CellSpan cells = CellsOf(bounds);
    if (cells.Count() > MOST_CELLS_SEARCHED) {
        return Find(filter,
                    [wanted = VolumeOf(bounds)](const btDbvtVolume& volume) { return Intersect(volume, wanted); });
    }
    Refresh();
    m_found.clear();
    const std::uint64_t search = ++m_searches;
    const auto consider = [&](Proxy* proxy) {
        if (std::exchange(proxy->lastSearch, search) == search || !BoundsMeet(proxy->bounds, bounds)) return;
        if (IsFound(*proxy, filter)) m_found.push_back(proxy);
    };
    for (std::uint32_t left = filter.layers.bits; left != 0; left &= left - 1) {
        const LayerTree& layer = m_layers[std::countr_zero(left)];
        for (Proxy* proxy : layer.wide) consider(proxy);
        if (layer.cells.empty()) continue;
        ForEachCell(cells, [&](std::uint64_t key) {
            if (const auto cell = layer.cells.find(key); cell != layer.cells.end()) {
                for (Proxy* proxy : cell->second) consider(proxy);
            }
        });
    }
    std::ranges::sort(m_found, {}, &Proxy::serial);
    return m_found;
}

namespace {

// A box that moves along a line, and the distance at which it first overlaps other boxes.
class MovingBox {
public:
    MovingBox(const Bounds& bounds, Vec3 direction, float distance)
        : m_from(ToBullet(bounds.Center())),
          m_reach(ToBullet(bounds.Size() / 2.0f)),
          m_inverse(ToBullet(clamp(1.0f / direction, -BT_LARGE_FLOAT, BT_LARGE_FLOAT))),
          m_backwards{m_inverse.x() < 0, m_inverse.y() < 0, m_inverse.z() < 0},
          m_distance(distance) {}

    std::optional<float> Entry(const btVector3& min, const btVector3& max) const {
        const btVector3 corners[] = {min - m_reach, max + m_reach};
        float entry = 0;
        if (!btRayAabb2(m_from, m_inverse, m_backwards, corners, entry, 0, m_distance)) return std::nullopt;
        return entry;
    }

private:
    btVector3 m_from;
    btVector3 m_reach;
    btVector3 m_inverse;
    unsigned m_backwards[3];
    float m_distance;
};

} // namespace

const ColliderTree::Found& ColliderTree::Along(const Bounds& bounds, Vec3 direction, float distance,
                                               CastFilter filter) {
    const MovingBox moving(bounds, direction, distance);
    return Find(filter,
                [&](const btDbvtVolume& volume) { return moving.Entry(volume.Mins(), volume.Maxs()).has_value(); });
}

const ColliderTree::FoundAhead& ColliderTree::Ahead(const Bounds& bounds, Vec3 direction, float distance,
                                                    CastFilter filter) {
    const MovingBox moving(bounds, direction, distance);
    m_foundAhead.clear();
    for (Proxy* proxy : Along(bounds, direction, distance, filter)) {
        const auto entry = moving.Entry(ToBullet(proxy->bounds.min), ToBullet(proxy->bounds.max));
        if (entry) m_foundAhead.emplace_back(*entry, proxy);
    }
    std::ranges::stable_sort(m_foundAhead, {}, &FoundAhead::value_type::first);
    return m_foundAhead;
}

} // namespace vx
