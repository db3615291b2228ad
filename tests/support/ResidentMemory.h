#pragma once

#include <fstream>

#include <unistd.h>

namespace vx {

// The address sanitizer holds freed memory back for a while, so there what a process holds tells little.
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
inline constexpr bool RESIDENT_MEMORY_TELLS = false;
#else
inline constexpr bool RESIDENT_MEMORY_TELLS = true;
#endif

// What the process holds in memory now, in megabytes.
inline float ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<float>(resident) * static_cast<float>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace vx
