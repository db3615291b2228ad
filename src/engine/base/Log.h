#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace vx {

enum class LogLevel { Info, Warning, Error };

// One line on standard error.
void WriteLog(LogLevel level, std::string_view text);

// How many errors this process has logged. Whole-game tests end by checking that it has not grown.
int LoggedErrorCount();

template <class... Args> void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

// Something was refused or repaired, such as bad data from a file or a peer; the program itself is sound.
template <class... Args> void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Throws std::runtime_error with a formatted message.
template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The boundary around callbacks: an exception is logged against `source` (a text, or anything with a Path()) and the
// frame goes on.
template <class Source, class Action> void Guarded(const Source& source, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        if constexpr (requires { source.Path(); }) {
            LogError("{}: {}", source.Path(), error.what());
        } else {
            LogError("{}: {}", source, error.what());
        }
    }
}

} // namespace vx
