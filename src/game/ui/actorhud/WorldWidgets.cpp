/*
 * Turns objects to match the main camera, and draws a progress bar by scaling and shifting its
 * fill sprite.
 */
#include "game/ui/actorhud/WorldWidgets.h"

#include "engine/base/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vx::game {

void CameraFacingBillboardController::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void SwitchProgressBar::Describe(TypeBuilder<SwitchProgressBar>& type) {
    type.Field("m_backgroundBar", &SwitchProgressBar::m_backgroundBar)
        .Field("m_bar", &SwitchProgressBar::m_bar)
        .Method("SetBarValue", &SwitchProgressBar::SetBarValue);
}

void SwitchProgressBar::Awake() {
    if (!m_backgroundBar) m_backgroundBar = Object().Find("BackgroundBar")->GetComponent<SpriteRenderer>();
    if (!m_bar) m_bar = Object().Find("ForegroundFill")->GetComponent<SpriteRenderer>();
    // The scale of a full bar. SetBarValue multiplies this and not the present scale, which would
    // shrink further with each call.
    m_baseScaleX = m_bar->Object().LocalScale().x;
}

void SwitchProgressBar::SetBarValue(float value) {
    const auto width = [](const SpriteRenderer& part) { return part.size.x * part.Object().LocalScale().x; };
    m_barValue = Clamp01(value);
    GameObject& fill = m_bar->Object();
    fill.SetLocalScale({m_baseScaleX * m_barValue, fill.LocalScale().y, fill.LocalScale().z});
    // Must follow the scaling, which the width includes. With a background 4 wide and a fill 1
    // wide, x is -1.5, so the fill spans -2 to -1 and keeps to the left edge.
    fill.SetLocalPosition(
        {(width(*m_bar) - width(*m_backgroundBar)) / 2, fill.LocalPosition().y, fill.LocalPosition().z});
}

} // namespace vx::game
