/*
 * Keeps a proxy in the world's ColliderTree while a collider is enabled, and works out the shapes'
 * solids in world space. A displacement or a changed field only marks the proxy stale; the tree
 * calls WorldSolid when it next refreshes, so several changes before a search cost one update.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Describe.h"
#include "engine/physics/Simulation.h"

namespace vx {
namespace {

ColliderTree& Tree() { return World::Get<Simulation>().Tree(); }

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::m_center).Field("trigger", &Collider::m_trigger);
}

Ref<RigidBody> Collider::Body() const { return GetComponentInParent<RigidBody>(); }

// Both colliders list each other, so the answer is the same from either side and either can undo
// it.
void Collider::IgnoreContacts(Collider& other, bool ignore) {
    if (ignore) {
        AddUnique(m_ignored, &other);
        AddUnique(other.m_ignored, this);
    } else {
        std::erase(m_ignored, &other);
        std::erase(other.m_ignored, this);
    }
}

void Collider::Awake() { Object().WatchPlacement(*this); }

void Collider::OnEnable() { m_proxy = Tree().Add(*this); }

void Collider::OnDisable() {
    if (m_proxy) Tree().Remove(*m_proxy);
    // The list is emptied before the loop, and the other side of each pair is cleared too, so
    // neither still ignores the other after a later enable.
    for (const Ref<Collider>& other : std::exchange(m_ignored, {})) {
        if (other) std::erase(other->m_ignored, this);
    }
}

void Collider::OnDisplaced() {
    if (m_proxy) Tree().MarkStale(*m_proxy);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

Solid BoxCollider::WorldSolid() const {
    // A mirrored scale would give negative half sizes without abs: size 4 at scale -1 gives 2.
    return {Object().ToWorld(Center()), Object().Rotation(), abs(m_size * Object().Scale()) / 2.0f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

Solid SphereCollider::WorldSolid() const {
    const Vec3 scale = abs(Object().Scale());
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return Solid::Sphere(Object().ToWorld(Center()), m_radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::m_radius).Field("height", &CapsuleCollider::m_height);
}

Solid CapsuleCollider::WorldSolid() const {
    const Vec3 scale = abs(Object().Scale());
    const float radius = m_radius * std::max(scale.x, scale.z);
    // Half the line between the middles of the caps: height 1.8 and radius 0.45 give 0.9 - 0.45 =
    // 0.45. A height below twice the radius gives 0, which is a sphere.
    return {Object().ToWorld(Center()), Object().Rotation(), UP * std::max(m_height * scale.y / 2 - radius, 0.0f),
            radius};
}

} // namespace vx
