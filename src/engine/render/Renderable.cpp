/*
 * Gives drawn components their shared fields, a default box and their place in the roster.
 */
#include "engine/render/Renderable.h"

#include "engine/base/Describe.h"
#include "engine/render/Roster.h"

namespace vx {

void Renderable::Describe(TypeBuilder<Renderable>& type) {
    // Some members are declared under two names, so a value set through either one replaces the
    // other's.
    type.Field("color", &Renderable::color)
        .Field("_BaseColor", &Renderable::color)
        .Field("emissive", &Renderable::emissive)
        .Field("_ColorEmissive", &Renderable::emissive)
        .Field("_Hit", &Renderable::hit)
        .Field("_Death", &Renderable::death)
        .Field("_SphereCenter", &Renderable::sphereCenter)
        .Field("_ShereRadius", &Renderable::sphereRadius);
}

Bounds Renderable::WorldBounds() const { return {Object().Position(), Object().Position()}; }

// An override of either must call it, as TrailRenderer does, or the roster no longer matches what
// is enabled.
void Renderable::OnEnable() { Roster<Renderable>::Add(*this); }
void Renderable::OnDisable() { Roster<Renderable>::Remove(*this); }

} // namespace vx
