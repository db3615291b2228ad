#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash or a full disk leaves the old one whole. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace vx
