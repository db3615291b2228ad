#include "game/core/badges/NotificationService.h"

#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

void NotificationModel::Describe(TypeBuilder<NotificationModel>& type) {
    type.Field("m_notificationStates", &NotificationModel::m_notificationStates);
}

void NotificationModel::Repair() { m_notificationStates.resize(std::max(m_notificationStates.size(), COUNT)); }

void NotificationService::Initialize() { Model(); }

bool NotificationService::GetState(NotificationId id) const {
    return Model().m_notificationStates.at(static_cast<std::size_t>(id));
}

void NotificationService::SetState(NotificationId id, bool value) {
    auto state = Model().m_notificationStates.at(static_cast<std::size_t>(id));
    const bool changed = state != value;
    state = value;
    OnStateChanged(id, value);
    // Badges are set in bulk, mostly to what they were, and each save waits for the disk.
    if (changed) m_playerProfileService->Save(Model());
}

NotificationModel& NotificationService::Model() const { return m_playerProfileService->Load<NotificationModel>(); }

} // namespace vx::game
