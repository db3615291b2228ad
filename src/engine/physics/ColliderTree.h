#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

struct btDbvtNode;

namespace vx {

// One spell of a collider being enabled. Contacts refer to it, so they end with that spell.
struct Proxy : Tracked {
    bool IsDetectable() const { return !body || body->DetectsCollisions(); }
    bool HasFreeBody() const { return body && !body->IsKinematic(); }

    Collider* collider = nullptr; // which removes its proxy before it goes
    Ref<RigidBody> body;
    std::uint64_t serial = 0;   // rises with every enabling; orders everything, so that a run repeats
    std::size_t place = 0;      // in the tree's list
    std::size_t stalePlace = 0; // in the list of those to place again, while it is stale
    Solid solid;
    Bounds bounds;
    int layer = 0;
    bool trigger = false;
    bool stale = false;
    btDbvtNode* leaf = nullptr;
};

// All enabled colliders of a world, in trees of bounding boxes that catch up with their objects before each search.
// Each layer has its own, so that a shot looking for walls never wades through the other shots.
class ColliderTree final : public System {
public:
    using Found = std::vector<Proxy*>;
    using FoundAhead = std::vector<std::pair<float, Proxy*>>;

    ColliderTree();
    ~ColliderTree() override;

    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    void Refresh();
    // Worth calling now and then: a tree that grows leaf by leaf gets lopsided.
    void Balance();

    // Oldest first.
    const std::vector<std::unique_ptr<Proxy>>& Proxies();
    // The detectable colliders that may lie within `bounds`, or along its way; oldest first, and valid until the next
    // search.
    const Found& Within(const Bounds& bounds, CastFilter filter);
    const Found& Along(const Bounds& bounds, Vec3 direction, float distance, CastFilter filter);
    // The same, each with the distance at which the box reaches its bounds (negative when it starts inside them), in
    // that order and then oldest first.
    const FoundAhead& Ahead(const Bounds& bounds, Vec3 direction, float distance, CastFilter filter);

    physics::ColliderChanges Changed;

private:
    struct LayerTree;

    void Place(Proxy& proxy);
    void CloseGaps();
    template <class Reaches> const Found& Find(CastFilter filter, Reaches reaches);

    std::vector<LayerTree> m_layers;
    std::vector<std::unique_ptr<Proxy>> m_proxies; // with gaps where some were removed since the last look
    std::size_t m_gaps = 0;
    std::vector<Proxy*> m_stale; // with gaps where some were removed
    std::vector<const btDbvtNode*> m_unvisited;
    Found m_found;
    FoundAhead m_foundAhead;
    std::uint64_t m_lastSerial = 0;
};

} // namespace vx
