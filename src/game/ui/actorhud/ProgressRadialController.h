#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Image;
}

namespace vx::game {

// A ring that fills over some seconds, such as the one under a pickup that is being taken.
class ProgressRadialController : public Component {
public:
    static void Describe(TypeBuilder<ProgressRadialController>& type);

    // Starts over, empty.
    void SetDuration(float seconds);

private:
    void OnEnable() override;
    void Update() override;

    Ref<Image> m_image;

    float m_duration = 0;
    float m_currentDuration = 0;
};

} // namespace vx::game
