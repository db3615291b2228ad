#pragma once

// Widgets that stand in the scene rather than on the screen.

#include "engine/scene/Component.h"

namespace vx {
class SpriteRenderer;
}

namespace vx::game {

// Keeps its object turned the same way as the camera.
class CameraFacingBillboardController : public Component {
private:
    void LateUpdate() override;
};

// A bar of two sprites, whose fill grows from the background's left edge.
class SwitchProgressBar : public Component {
public:
    static void Describe(TypeBuilder<SwitchProgressBar>& type);

    float BarValue() const { return m_barValue; }
    void SetBarValue(float value);
    void UpdateProgress(float current, float target) { SetBarValue(InverseLerp(0, target, current)); }

private:
    void Awake() override;

    Ref<SpriteRenderer> m_backgroundBar, m_bar; // by default the children "BackgroundBar" and "ForegroundFill"
    float m_barValue = 0;
    float m_baseScaleX = 1;
};

} // namespace vx::game
