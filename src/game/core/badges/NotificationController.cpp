#include "game/core/badges/NotificationController.h"

#include "engine/base/Describe.h"
#include "engine/tween/Tween.h"

namespace vx::game {
namespace {

constexpr float TWEEN_DURATION_TIME = 1;

} // namespace

void NotificationController::Describe(TypeBuilder<NotificationController>& type) {
    type.Field("m_notificationId", &NotificationController::m_notificationId)
        .Field("m_notificationInstance", &NotificationController::m_notificationInstance)
        .Method("Show", &NotificationController::Show)
        .Method("Hide", &NotificationController::Hide);
}

void NotificationController::StartTweens() {
    KillTweens();
    m_notificationInstance->SetLocalScale(Vec3(1));
    tween::PunchScale(*m_notificationInstance, {0.2f, 0.2f, 0}, TWEEN_DURATION_TIME, 2, 1)
        .SetLoops(Tween::FOREVER, Loop::Yoyo)
        .SetEase(Ease::InOutSine);
}

void NotificationController::KillTweens() { tween::Stop(*m_notificationInstance); }

void NotificationController::Awake() {
    m_notificationService->OnStateChanged.Add(this, &NotificationController::OnStateChanged);
}

void NotificationController::OnStateChanged(NotificationId id, bool state) {
    if (id == m_notificationId) SetShown(state);
}

void NotificationController::SetShown(bool shown) {
    if (!m_notificationInstance || m_notificationInstance->IsActiveSelf() == shown) return;
    m_notificationInstance->SetActive(shown);
    shown ? StartTweens() : KillTweens();
}

} // namespace vx::game
