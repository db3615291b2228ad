#include "engine/base/Files.h"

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

bool WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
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

// The new name is only kept through a power loss once the folder that holds it is on the disk too.
void SyncFolderOf(const std::filesystem::path& path) {
    const int folder = open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string temporary = path.string() + ".tmp";
    if (WriteDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return SyncFolderOf(path);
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
