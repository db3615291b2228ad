/*
 * Holds the parts of the bus that need no template: dropping an owner from every channel, and
 * logging a broadcast's type name.
 */
#include "game/core/messages/MessageService.h"

#include "game/core/services/LogService.h"

namespace vx::game {

void MessageService::UnregisterListeners(const Tracked* owner) {
    for (const auto& [type, channel] : m_channels) channel->Remove(owner);
}

void MessageService::LogBroadcast(const std::type_info& type) const {
    m_logService->LogFormat("Message", "BroadcastMessage {}", TypeName(type));
}

} // namespace vx::game
