/*
 * Lifts a UI element from an object of the world onto the root canvas and moves it after each
 * camera update. Attach remembers the tracked object, puts the element under the actor HUD parent
 * and subscribes to the rig; Detach undoes this in reverse and hands the element back to the
 * remembered object.
 */
#include "game/core/ui/ScreenSpaceOverlayController.h"

#include "engine/base/Describe.h"
#include "engine/camera/CameraRig.h"
#include "engine/ui/UiRect.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

void ScreenSpaceOverlayController::Describe(TypeBuilder<ScreenSpaceOverlayController>& type) {
    type.Field("m_worldSpaceOffset", &ScreenSpaceOverlayController::m_worldSpaceOffset)
        .Field("m_screenSpaceOffset", &ScreenSpaceOverlayController::m_screenSpaceOffset)
        .Field("m_trackedTransform", &ScreenSpaceOverlayController::m_trackedTransform);
}

void ScreenSpaceOverlayController::Attach() {
    m_trackedAtAttach = m_trackedTransform;
    Object().SetParent(&m_userInterfaceService->ActorHudParent());
    CameraRig::CameraUpdated().AddUnique(this, &ScreenSpaceOverlayController::UpdateOverlayPosition);
}

void ScreenSpaceOverlayController::Detach() {
    CameraRig::CameraUpdated().RemoveAll(this);
    // Also ends a second Detach here, since the exchange below empties the memory, and the parent
    // then stays as it is.
    if (!m_trackedAtAttach) return;
    m_trackedTransform = std::exchange(m_trackedAtAttach, nullptr);
    // With its local pose, or the scale and turn of the tracked object would follow it back onto the canvas.
    Object().SetParent(m_trackedTransform);
}

void ScreenSpaceOverlayController::UpdateOverlayPosition() {
    if (!m_trackedTransform) return;
    // The world offset is added before the projection and the screen offset after it, so only the
    // first shrinks with distance.
    const Vec3 onCanvas =
        m_userInterfaceService->WorldToCanvasSpace(m_trackedTransform->Position() + m_worldSpaceOffset);
    // Rounds to whole canvas units with halves going to the even side: 10.5 becomes 10, and 11.5
    // becomes 12.
    GetComponent<UiRect>()->SetAnchoredPosition(glm::roundEven(Vec2(onCanvas + m_screenSpaceOffset)));
}

} // namespace vx::game
