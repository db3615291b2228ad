#pragma once

#include "engine/scene/Component.h"
#include "game/core/badges/NotificationService.h"

namespace vx::game {

// Shows a pulsing badge while its flag is on. It follows changes only, and starts as its template has it.
class NotificationController : public Component {
public:
    static void Describe(TypeBuilder<NotificationController>& type);

    NotificationId NotificationID() const { return m_notificationId; }
    void SetNotificationID(NotificationId id) { m_notificationId = id; }
    Ref<GameObject> NotificationInstance() const { return m_notificationInstance; }
    void SetNotificationInstance(Ref<GameObject> badge) { m_notificationInstance = std::move(badge); }

    void Show() { m_notificationService->SetState(m_notificationId, true); }
    void Hide() { m_notificationService->SetState(m_notificationId, false); }
    // Shows or hides the badge, and leaves the flag alone.
    void SetShown(bool shown);
    void StartTweens();
    void KillTweens();

private:
    void Awake() override;
    void OnStateChanged(NotificationId id, bool state);

    ServiceRef<NotificationService> m_notificationService;
    NotificationId m_notificationId = NotificationId::None;
    Ref<GameObject> m_notificationInstance;
};

} // namespace vx::game
