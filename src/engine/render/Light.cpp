#include "engine/render/Light.h"

#include "engine/base/Describe.h"
#include "engine/render/Roster.h"

namespace vx {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
}

void Light::OnEnable() { Roster<Light>::Add(*this); }
void Light::OnDisable() { Roster<Light>::Remove(*this); }

void Sun::Describe(TypeBuilder<Sun>& type) {
    type.Field("direction", &Sun::direction)
        .Field("color", &Sun::color)
        .Field("sky", &Sun::sky)
        .Field("bounce", &Sun::bounce)
        .Field("rim", &Sun::rim);
}

Daylight Sun::Current() {
    if (Roster<Sun>::All().empty()) return {};
    return *Roster<Sun>::All().back();
}

void Sun::OnEnable() { Roster<Sun>::Add(*this); }
void Sun::OnDisable() { Roster<Sun>::Remove(*this); }

} // namespace vx
