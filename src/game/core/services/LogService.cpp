/*
 * Writes a message only when its channel is in the enabled list.
 */
#include "game/core/services/LogService.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"

namespace vx::game {

void LogService::Describe(TypeBuilder<LogService>& type) {
    type.Field("m_channelEnable", &LogService::m_channelEnable);
}

// LogFormat checks the channel before formatting, to spare that work; this check covers direct
// callers.
void LogService::Log(std::string_view channel, std::string_view text) const {
    if (IsChannelEnabled(channel)) LogInfo("[{}] {}", channel, text);
}

bool LogService::IsChannelEnabled(std::string_view channel) const { return Contains(m_channelEnable, channel); }

} // namespace vx::game
