#include "game/core/profile/PlayerProfileService.h"

#include "engine/base/Files.h"
#include "engine/platform/Device.h"
#include "game/core/services/LogService.h"

namespace vx::game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_CHANNEL = "PlayerProfile";

// Keeps an unreadable file for whoever may want to rescue it, beside any that were kept before.
void MoveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    rename(file, aside);
    LogWarning("{} is not a valid record; it was moved to {}", file.string(), aside.filename().string());
}

} // namespace

fs::path PlayerProfileService::BaseDirectoryPath() { return Device::Current().dataFolder / "Quillmoor"; }

fs::path PlayerProfileService::DirectoryPath() { return BaseDirectoryPath() / "Player Profile"; }

fs::path PlayerProfileService::FileOf(const std::string& name) { return DirectoryPath() / (name + ".json"); }

void PlayerProfileService::DeleteDirectory() {
    remove_all(DirectoryPath());
    m_cache.clear();
}

void PlayerProfileService::DeleteBaseDirectory() {
    remove_all(BaseDirectoryPath());
    DeleteDirectory();
}

void PlayerProfileService::EnsureDirectory() {
    std::error_code reportedByTheNextSave;
    if (!create_directories(DirectoryPath(), reportedByTheNextSave)) return;
    m_cache.clear();
    m_logService->LogFormat(LOG_CHANNEL, "Player profile path: {}", DirectoryPath().string());
}

void PlayerProfileService::Read(const std::string& name, IPlayerProfileData& record,
                                const std::function<bool(std::string_view)>& parse) {
    EnsureDirectory();
    if (const fs::path file = FileOf(name); exists(file)) {
        if (parse(ReadFile(file))) return record.Repair();
        MoveAside(file);
    }
    if (const auto supplier = m_onNoFileToLoad.find(name); supplier != m_onNoFileToLoad.end()) supplier->second(record);
}

bool PlayerProfileService::Write(const std::string& name, const std::string& json) const {
    try {
        WriteFile(FileOf(name), json);
    } catch (const std::runtime_error& failure) {
        LogError("{}", failure.what());
        return false;
    }
    m_logService->LogFormat(LOG_CHANNEL, "Saved {}", FileOf(name).string());
    return true;
}

void PlayerProfileService::DeleteRecord(const std::string& name) {
    m_cache.erase(name);
    std::error_code failure;
    fs::remove(FileOf(name), failure);
    if (failure) return LogError("cannot delete {}: {}", FileOf(name).string(), failure.message());
    m_logService->LogFormat(LOG_CHANNEL, "Deleted {}", FileOf(name).string());
}

void PlayerProfileService::AddSupplier(const std::string& name, Supplier supplier) {
    if (!m_onNoFileToLoad.try_emplace(name, std::move(supplier)).second)
        Fail("{} already has a no-file listener", name);
}

bool PlayerProfileService::Owns(const IPlayerProfileData& record) const {
    return std::ranges::any_of(m_records, [&](const auto& owned) { return owned.get() == &record; });
}

} // namespace vx::game
