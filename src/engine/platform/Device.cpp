/*
 * Answers questions about the machine from the operating system and the environment, keeping
 * nothing between calls, and escapes text for web addresses.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace vx {
namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string Device::Name() { return SystemNames().nodename; }

std::string Device::Model() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.machine);
}

std::filesystem::path Device::DefaultDataFolder(std::string_view application) {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of the home folder, as the result
    // would otherwise depend on the working directory.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / application;
    const char* const home = std::getenv("HOME");
    if (!home) Fail("HOME is not set, so there is no folder for saved data");
    return std::filesystem::path(home) / ".local/share" / application;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // isalnum is undefined for negative values, which a plain char may hold. Text is escaped
        // byte by byte, so an "é" in UTF-8 becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-_.*").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += c == ' ' ? "+" : fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

} // namespace vx
