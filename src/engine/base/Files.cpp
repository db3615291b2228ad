#include "engine/base/Files.h"

#include "engine/base/Background.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace vx {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool Write(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

void Sync(const char* path, int flags) {
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return; // gone, or replaced by a file that is synced in its turn
    if (fsync(descriptor) != 0) LogError("cannot keep {} on the disk: {}", path, std::strerror(errno));
    close(descriptor);
}

// The new file, and the new name in its folder, are only kept through a power loss once they are on the disk.
void SyncWithFolder(const std::filesystem::path& path) {
    Sync(path.c_str(), 0);
    Sync(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_DIRECTORY);
}

// Waiting for the disk took up to 60 ms of a frame on a busy machine. A file that is written and renamed is safe from
// the game being killed, as the system holds it, so the wait for the disk is left to a thread, one file after another
// in the order of their writes. Until it is done, a power loss may undo the write, or leave a file that the next start
// finds damaged, and says so.
BackgroundWork& Disk() {
    static BackgroundWork disk(1);
    return disk;
}

} // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes;
    char block[16384];
    while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
        bytes.append(block, count);
    }
    if (!file || std::ferror(file.get())) Fail("cannot read {}: {}", path.string(), std::strerror(errno));
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string temporary = path.string() + ".tmp";
    if (Write(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        Disk().Give([path] { SyncWithFolder(path); });
        return;
    }
    const int reason = errno != 0 ? errno : EIO;
    std::remove(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot write {}", path.string()));
}

FileLock::FileLock(const std::filesystem::path& path)
    : m_descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_descriptor < 0) Fail("cannot open {}: {}", path.string(), std::strerror(errno));
    m_held = flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

FileLock::~FileLock() { close(m_descriptor); }

} // namespace vx
