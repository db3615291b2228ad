/*
 * Answers casts and overlaps in two stages: the world's ColliderTree names the colliders whose
 * bounds the shape's enclosure may meet, then Sweep or Overlaps tests the solids themselves. The
 * candidates are read straight from the tree's own list, which the next search overwrites. The
 * settings turn the named contacts into one mask per layer when they load.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Describe.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Geometry.h"

namespace vx {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::m_gravity).Field("contacts", &PhysicsSettings::m_contacts);
}

void PhysicsSettings::OnLoaded() {
    if (m_contacts.empty()) return;
    // Clears the default masks, so that only named pairs touch.
    m_touching.fill({0});
    for (const auto& [name, others] : m_contacts) {
        const int layer = Layers::Index(name);
        m_touching[layer].bits |= others.bits;
        for (int other = 0; other < Layers::COUNT; ++other) {
            // Makes the pair mutual: if layer 3 names layer 5, m_touching[3] has bit 5 from above
            // and m_touching[5] gets bit 3 here.
            if (others.Has(other)) m_touching[other].bits |= 1u << layer;
        }
    }
}

namespace physics {

Vec3 Gravity() { return GetService<PhysicsSettings>().Gravity(); }

namespace {

constexpr float FARTHEST = 10000;

} // namespace

std::optional<CastHit> Cast(const Solid& shape, Vec3 direction, float maxDistance, CastFilter filter,
                            const Stops& stops) {
    direction = Normalized(direction);
    // Even an unlimited cast ends at FARTHEST.
    maxDistance = std::min(maxDistance, FARTHEST);

    // Candidates come in the order in which the cast reaches their bounds, so the first hit ends the search as soon as
    // the next candidate lies beyond it. Of equally near hits the oldest collider's wins, as in CastAll.
    std::optional<CastHit> nearest;
    std::uint64_t nearestSerial = 0;
    for (const auto& [entry, proxy] :
         World::Get<ColliderTree>().Ahead(shape.Enclosure(), direction, maxDistance, filter)) {
        // Strictly beyond: a candidate entered at exactly the nearest distance may still tie with
        // it and be older.
        if (nearest && entry > nearest->distance) break;
        // Asked before the sweep, so a collider that is let through never shortens the search. The
        // callback must not search the tree itself, as that would replace the list being walked.
        if (stops && !stops(*proxy->collider)) continue;
        const auto impact = Sweep(shape, direction, maxDistance, proxy->solid);
        // Distance decides first, then serial: after a hit at 5 with serial 9, another at 5 with
        // serial 4 replaces it.
        if (!impact ||
            (nearest && std::pair(impact->distance, proxy->serial) >= std::pair(nearest->distance, nearestSerial)))
            continue;
        nearest = CastHit{proxy->collider, impact->distance, impact->gap.point, impact->gap.normal};
        nearestSerial = proxy->serial;
    }
    return nearest;
}

std::vector<CastHit> CastAll(const Solid& shape, Vec3 direction, float maxDistance, CastFilter filter) {
    direction = Normalized(direction);
    maxDistance = std::min(maxDistance, FARTHEST);

    std::vector<CastHit> hits;
    for (const Proxy* proxy : World::Get<ColliderTree>().Along(shape.Enclosure(), direction, maxDistance, filter)) {
        if (const auto impact = Sweep(shape, direction, maxDistance, proxy->solid)) {
            hits.push_back({proxy->collider, impact->distance, impact->gap.point, impact->gap.normal});
        }
    }
    // Along yields the oldest first, and a stable sort keeps that order among equal distances.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Overlap(const Solid& shape, CastFilter filter) {
    std::vector<Ref<Collider>> colliders;
    for (const Proxy* proxy : World::Get<ColliderTree>().Within(shape.Enclosure(), filter)) {
        if (Overlaps(shape, proxy->solid)) colliders.emplace_back(proxy->collider);
    }
    return colliders;
}

ColliderChanges& SolidsChanged() { return World::Get<ColliderTree>().Changed; }

void CatchUp() { World::Get<ColliderTree>().Refresh(); }

} // namespace physics
} // namespace vx
