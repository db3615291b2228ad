#pragma once

#include "engine/content/Asset.h"

namespace vx::game {

// The game's version, as players see it and as testers do.
class VersionService : public Service {
public:
    static void Describe(TypeBuilder<VersionService>& type);

    std::string VersionExternal() const;
    std::string VersionInternal() const { return VersionExternal() + m_internalSuffix; }

private:
    std::string m_internalSuffix;
};

// Where this build came from, according to the optional BuildManifest.json that a build server puts among the content.
class BuildManifestService : public Service {
public:
    const std::string& GetCommitID() const { return m_commitID; }
    const std::string& GetBuildNumber() const { return m_buildNumber; }
    const std::string& GetSCMBranch() const { return m_scmBranch; }
    const std::string& GetEngineVersion() const { return m_engineVersion; }

    void ReadManifest(const Node& manifest);

private:
    void OnEnable() override;

    std::string m_commitID;
    std::string m_buildNumber;
    std::string m_scmBranch;
    std::string m_engineVersion;
};

} // namespace vx::game
