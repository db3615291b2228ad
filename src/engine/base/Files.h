#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash or a full disk leaves the old one whole. Throws a std::system_error
// that tells why on failure. The file reaches the disk soon after, on a thread, so that the game does not wait for it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// An advisory lock on a file, held for as long as this object lives. The kernel lets go of it when the process ends in
// any way, so a crash leaves nothing locked.
class FileLock {
public:
    // Throws when the file cannot be opened; `Held` is false when another process has the lock.
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return m_held; }

private:
    int m_descriptor = -1;
    bool m_held = false;
};

} // namespace vx
