/*
 * Writes log lines to standard error and counts those at error level, atomically, so that errors
 * logged from several threads all count.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>

namespace vx {
namespace {
std::atomic<int> errorCount = 0;
}

void WriteLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errorCount;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

int LoggedErrorCount() { return errorCount; }

} // namespace vx
