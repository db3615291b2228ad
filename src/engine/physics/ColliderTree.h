#pragma once

#include "engine/base/GappedList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

struct btDbvtNode;

namespace vx {

// The squares of the ground that a box covers, as columns and rows of a grid.
struct CellSpan {
    glm::ivec2 min{0}, max{-1};

    std::int64_t Count() const { return std::int64_t{max.x - min.x + 1} * (max.y - min.y + 1); }
    bool operator==(const CellSpan&) const = default;
};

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
    CellSpan cells; // where it is filed in its layer's grid
    bool filed = false;
    std::uint64_t lastSearch = 0; // so that a search counts it once, whatever the cells it is filed in
};

// All enabled colliders of a world, in trees of bounding boxes that catch up with their objects before each search.
// Each layer has its own, so that a shot looking for walls never wades through the other shots.
//
// Each layer also files its colliders in a grid of squares on the ground, for the small searches `Within` that every
// moving body makes in every step: a search from the root of a tree costs the depth of the tree, which grows with the
// number of colliders, where the colliders in a few squares stay as many as the crowd is dense. Large searches, and
// searches along a way, still go through the trees.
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

    // Oldest first, closed up.
    const auto& Proxies() {
        m_proxies.CloseUp();
        return m_proxies;
    }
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
    void File(Proxy& proxy, const CellSpan& cells);
    void Unfile(Proxy& proxy);
    template <class Reaches> const Found& Find(CastFilter filter, Reaches reaches);

    std::vector<LayerTree> m_layers;
    struct RenumberProxy {
        void operator()(std::unique_ptr<Proxy>& proxy, std::size_t place) const { proxy->place = place; }
    };
    struct RenumberStale {
        void operator()(Proxy* proxy, std::size_t place) const { proxy->stalePlace = place; }
    };

    GappedList<std::unique_ptr<Proxy>, RenumberProxy> m_proxies;
    GappedList<Proxy*, RenumberStale> m_stale;
    std::vector<const btDbvtNode*> m_unvisited;
    Found m_found;
    FoundAhead m_foundAhead;
    std::uint64_t m_lastSerial = 0;
    std::uint64_t m_searches = 0;
};

} // namespace vx
