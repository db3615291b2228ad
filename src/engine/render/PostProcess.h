#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

// The finish of the main camera's picture. The defaults change nothing.
class PostProcessProfile : public Asset {
public:
    static void Describe(TypeBuilder<PostProcessProfile>& type);

    Color tint;
    float saturation = 1;
    float contrast = 1;
    float vignette = 0; // how dark the corners get, from 0 to 1
    float bloom = 0; // how strongly the brightest things glow, from 0 to about 1; only from the third quality level up
};

// Applies a profile to the whole scene. The last one enabled counts.
class PostProcessVolume : public Component {
public:
    static void Describe(TypeBuilder<PostProcessVolume>& type);
    static Ref<PostProcessProfile> CurrentProfile();

    Ref<PostProcessProfile> profile;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
