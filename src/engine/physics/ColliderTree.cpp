#include "engine/physics/ColliderTree.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>

#include <bit>

namespace vx {
namespace {

// What moves gets a leaf this much larger than itself, so that most of its moves leave the tree alone.
constexpr float LEAF_SLACK = 0.5f;
constexpr int BOTTOM_UP_LEAVES = 8;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

} // namespace

struct ColliderTree::LayerTree {
    btDbvt tree;
    int leavesWhenRebuilt = 0;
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
    proxy.solid = solid;
    proxy.bounds = solid.Enclosure();
    proxy.layer = layer;
    proxy.trigger = collider.IsTrigger();
    if (!proxy.trigger) Changed(proxy.layer, proxy.bounds);

    btDbvtVolume volume = VolumeOf(proxy.bounds);
    if (proxy.leaf) {
        m_layers[layer].tree.update(proxy.leaf, volume, LEAF_SLACK);
    } else {
        proxy.leaf = m_layers[layer].tree.insert(volume, &proxy);
    }
}

void ColliderTree::Balance() {
    Refresh();
    for (auto& [tree, leavesWhenRebuilt] : m_layers) {
        leavesWhenRebuilt = std::min(leavesWhenRebuilt, tree.m_leaves);
        if (tree.m_leaves <= 2 * leavesWhenRebuilt) continue;
        tree.optimizeTopDown(BOTTOM_UP_LEAVES);
        leavesWhenRebuilt = tree.m_leaves;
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
        const bool skipped = proxy.trigger && filter.triggers == Triggers::Skip;
        if (!skipped && proxy.IsDetectable()) m_found.push_back(&proxy);
    }
    std::ranges::sort(m_found, {}, &Proxy::serial);
    return m_found;
}

const ColliderTree::Found& ColliderTree::Within(const Bounds& bounds, CastFilter filter) {
    return Find(filter, [wanted = VolumeOf(bounds)](const btDbvtVolume& volume) { return Intersect(volume, wanted); });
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
