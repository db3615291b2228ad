#pragma once

#include "engine/base/Log.h"
#include "engine/content/Asset.h"

#include <vector>

namespace vx::game {

// The developers' running commentary, by channel ("Zone", "Buff", ...). Every channel is silent unless the service's
// file or SetChannelEnable names it, and the game ships with none named.
class LogService : public Service {
public:
    static void Describe(TypeBuilder<LogService>& type);

    virtual void Log(std::string_view channel, std::string_view text) const;
    template <class... Args>
    void LogFormat(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) const {
        if (IsChannelEnabled(channel)) Log(channel, fmt::format(format, std::forward<Args>(args)...));
    }
    void DevelopmentBuildLog(std::string_view text) const { WriteLog(LogLevel::Info, text); }

    bool IsChannelEnabled(std::string_view channel) const;
    const std::vector<std::string>& ChannelEnable() const { return m_channelEnable; }
    void SetChannelEnable(std::vector<std::string> channels) { m_channelEnable = std::move(channels); }
    int ChannelCount() const { return static_cast<int>(m_channelEnable.size()); }

private:
    std::vector<std::string> m_channelEnable;
};

} // namespace vx::game
