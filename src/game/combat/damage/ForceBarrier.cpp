/*
 * Answers a collision with a ripple on the barrier, centred on the contact point and as large as
 * the collider that struck. The ripple is a child of the barrier, but its removal is timed by a
 * world routine.
 */
#include "game/combat/damage/ForceBarrier.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderable.h"

namespace vx::game {
namespace {

// A capsule wins over a sphere. With neither the result is 0, which the caller takes as no ripple.
float RadiusOf(const GameObject& object) {
    if (const auto capsule = object.GetComponent<CapsuleCollider>()) return capsule->Radius();
    const auto sphere = object.GetComponent<SphereCollider>();
    return sphere ? sphere->Radius() : 0;
}

// It outlives the barrier's being switched off, so no ripple is left to show when the barrier comes back.
Routine DestroyLater(Ref<GameObject> object, float seconds) {
    co_await Seconds(seconds);
    // The ripple may have gone with its parent during the wait.
    if (object) object->Destroy();
}

} // namespace

void ForceBarrier::Describe(TypeBuilder<ForceBarrier>& type) {
    type.Field("ripplesVFX", &ForceBarrier::m_ripplesVfx)
        .Field("m_rippleDestroyTime", &ForceBarrier::m_rippleDestroyTime);
}

void ForceBarrier::OnCollisionEnter(const Collision& collision) {
    const float radius = RadiusOf(collision.other.Object());
    if (radius == 0) return;

    GameObject& ripple = Instantiate(*m_ripplesVfx, &Object());
    Renderable& surface = *ripple.Child(0).GetComponent<Renderable>();
    surface.sphereCenter = collision.point;
    surface.sphereRadius = radius;
    StartWorldRoutine(DestroyLater(ripple, m_rippleDestroyTime));
}

} // namespace vx::game
