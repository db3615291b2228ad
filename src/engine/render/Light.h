#pragma once

#include "engine/scene/Component.h"

namespace vx {

// A lamp: a pool of light on the ground, and a glow on what stands near. It casts no shadow.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    Color color;
    float intensity = 1;
    float range = 4;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct Daylight {
    Vec3 direction{0.5f, -1, 0.42f}; // in which it shines
    Color color{0.45f, 0.41f, 0.3f};
    Color sky{0.65f, 0.68f, 0.8f};    // the ambient light from above
    Color bounce{0.6f, 0.53f, 0.58f}; // and from below
    Color rim{0.3f, 0.36f, 0.45f};
};

// The key light, which casts the shadows, and the ambient light. The last one enabled counts; a scene without any is
// lit by the defaults.
class Sun : public Component, public Daylight {
public:
    static void Describe(TypeBuilder<Sun>& type);
    static Daylight Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
