/*
 * Owns a uniquely named folder under the system's temporary path, from construction to
 * destruction.
 */
#pragma once

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cstdlib>

namespace vx {

// A fresh folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vexhollow-XXXXXX";
        // Overwrites the X's in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
        m_path = pattern;
    }
    // A copy would delete the folder while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed deletion without throwing from the
        // destructor.
        std::error_code ignored;
        remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

    void Write(const std::filesystem::path& file, std::string_view text) const {
        create_directories((m_path / file).parent_path());
        WriteFile(m_path / file, text);
    }

private:
    std::filesystem::path m_path;
};

} // namespace vx
