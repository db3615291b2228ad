/*
 * Declares the fields of profiles and volumes, and finds the profile in force. A volume joins the
 * end of the roster when enabled and leaves it when disabled, which hands control back to the one
 * enabled before it.
 */
#include "engine/render/PostProcess.h"

#include "engine/base/Describe.h"
#include "engine/render/Roster.h"

namespace vx {

void PostProcessProfile::Describe(TypeBuilder<PostProcessProfile>& type) {
    type.Field("tint", &PostProcessProfile::tint)
        .Field("saturation", &PostProcessProfile::saturation)
        .Field("contrast", &PostProcessProfile::contrast)
        .Field("vignette", &PostProcessProfile::vignette)
        .Field("bloom", &PostProcessProfile::bloom);
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& type) {
    type.Field("profile", &PostProcessVolume::profile);
}

// Null without an enabled volume, and also when the latest one has no profile: earlier volumes are
// not asked.
Ref<PostProcessProfile> PostProcessVolume::CurrentProfile() {
    const auto& volumes = Roster<PostProcessVolume>::All();
    return volumes.empty() ? nullptr : volumes.back()->profile;
}

void PostProcessVolume::OnEnable() { Roster<PostProcessVolume>::Add(*this); }
void PostProcessVolume::OnDisable() { Roster<PostProcessVolume>::Remove(*this); }

} // namespace vx
