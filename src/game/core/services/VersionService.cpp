/*
 * Supplies the version from the device and the build's origin from an optional manifest. Enabling
 * the manifest service reads the file once and hands the parsed tree to ReadManifest, which fills
 * the strings that the getters return.
 */
#include "game/core/services/VersionService.h"

#include "engine/base/Describe.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/platform/Device.h"

namespace vx::game {
namespace {

constexpr std::string_view MANIFEST_FILE = "BuildManifest.json";

// Manifest values may be text, numbers or booleans; any other kind, such as a nested object,
// becomes an empty string.
std::string TextOf(const Node& value) {
    if (value.IsText()) return value.Text();
    if (value.IsNumber()) return fmt::format("{}", value.Number());
    if (value.IsBool()) return fmt::format("{}", value.Bool());
    return {};
}

} // namespace

void VersionService::Describe(TypeBuilder<VersionService>& type) {
    // The described name differs from the member's, so renaming one does not rename the other.
    type.Field("_internalSuffix", &VersionService::m_internalSuffix);
}

std::string VersionService::VersionExternal() const { return Device::Current().applicationVersion; }

void BuildManifestService::OnEnable() {
    const std::filesystem::path file = Content::Root() / MANIFEST_FILE;
    // Without a manifest the strings stay empty.
    if (!exists(file)) return LogInfo("No build manifest found.");
    ReadManifest(Node::Parse(ReadFile(file), file.string()));
}

void BuildManifestService::ReadManifest(const Node& manifest) {
    for (const auto& [key, value] : manifest.Members()) {
        const std::string text = TextOf(value);
        // Unknown keys are only logged, and a key missing from the manifest leaves its string as
        // it was.
        if (key == "scmCommitId") m_commitID = text;
        if (key == "buildNumber") m_buildNumber = text;
        if (key == "scmBranch") m_scmBranch = text;
        if (key == "engineVersion") m_engineVersion = text;
        LogInfo("Key: {}, Value: {}", key, text);
    }
}

} // namespace vx::game
