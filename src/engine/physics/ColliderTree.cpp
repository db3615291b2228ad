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
    Proxy& proxy = *m_proxies.emplace_back(std::make_unique<Proxy>());
    proxy.collider = &collider;
    proxy.serial = ++m_lastSerial;
    MarkStale(proxy);
    return proxy;
}

void ColliderTree::Remove(Proxy& proxy) {
    if (proxy.leaf) {
        m_layers[proxy.layer].tree.remove(proxy.leaf);
        if (!proxy.trigger) Changed(proxy.layer, proxy.bounds);
    }
    m_proxies.erase(std::ranges::lower_bound(m_proxies, proxy.serial, {}, &Proxy::serial));
}

void ColliderTree::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.stale, true)) m_stale.emplace_back(proxy);
}

void ColliderTree::Refresh() {
    for (const Ref<Proxy>& proxy : m_stale) {
        if (proxy) Place(*proxy);
    }
    m_stale.clear();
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
    for (std::uint32_t left = filter.layers.bits; left != 0; left &= left - 1) {
        if (const btDbvtNode* const root = m_layers[std::countr_zero(left)].tree.m_root) m_unvisited.push_back(root);
    }
    while (!m_unvisited.empty()) {
        const btDbvtNode& node = *m_unvisited.back();
        m_unvisited.pop_back();
        if (!reaches(node.volume)) continue;
        if (node.isinternal()) {
            m_unvisited.push_back(node.childs[0]);
            m_unvisited.push_back(node.childs[1]);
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

const ColliderTree::Found& ColliderTree::Along(const Bounds& bounds, Vec3 direction, float distance,
                                               CastFilter filter) {
    const btVector3 from = ToBullet(bounds.Center());
    const btVector3 reach = ToBullet(bounds.Size() / 2.0f);
    const btVector3 inverse = ToBullet(clamp(1.0f / direction, -BT_LARGE_FLOAT, BT_LARGE_FLOAT));
    const unsigned backwards[] = {inverse.x() < 0, inverse.y() < 0, inverse.z() < 0};
    return Find(filter, [&](const btDbvtVolume& volume) {
        const btVector3 corners[] = {volume.Mins() - reach, volume.Maxs() + reach};
        float entry = 0;
        return btRayAabb2(from, inverse, backwards, corners, entry, 0, distance);
    });
}

} // namespace vx
