/*
 * Fills a ring by counting the remaining seconds down in Update, from empty at SetDuration to full
 * at zero.
 */
#include "game/ui/actorhud/ProgressRadialController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace vx::game {

void ProgressRadialController::Describe(TypeBuilder<ProgressRadialController>& type) {
    type.Field("m_image", &ProgressRadialController::m_image);
}

void ProgressRadialController::OnEnable() { m_image->SetFillAmount(0); }

void ProgressRadialController::SetDuration(float seconds) {
    m_image->SetFillAmount(0);
    m_duration = m_currentDuration = seconds;
}

void ProgressRadialController::Update() {
    // Draws before it counts, so the first frame is empty; with 1 of 4 seconds left the fill is
    // 0.75.
    m_image->SetFillAmount(1 - InverseLerp(0, m_duration, m_currentDuration));
    m_currentDuration = std::max(m_currentDuration - Time::Delta(), 0.0f);
}

} // namespace vx::game
