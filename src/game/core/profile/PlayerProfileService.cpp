/*
 * Reads, writes and deletes the JSON files behind the records, and collects what the player has to
 * be told when that fails. The templates in the header turn a type and a key into a name, and that
 * name finds the cached record, its supplier, its listeners and its file. m_records owns the
 * record objects while m_cache points at the current one for each name, so clearing the cache
 * forgets records without destroying them. A name in m_unreadable is cut off from its file: Write,
 * IsStored and DeleteRecord look there before they touch the disk.
 */
#include "game/core/profile/PlayerProfileService.h"

#include "engine/base/Files.h"
#include "engine/platform/Device.h"
#include "game/core/services/LogService.h"

#include <cerrno>

namespace vx::game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_CHANNEL = "PlayerProfile";

// Keeps a damaged file for whoever may want to rescue it, beside any that were kept before. False when it cannot.
bool MoveAside(const fs::path& file) {
    std::error_code failure;
    fs::path aside;
    // Tries .damaged1, .damaged2 and so on until a name is free, since a rename onto an existing
    // file can replace it.
    for (int number = 1; aside.empty() || exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    rename(file, aside, failure);
    if (failure) return false;
    LogWarning("{} was moved to {}", file.string(), aside.filename().string());
    return true;
}

} // namespace

fs::path PlayerProfileService::BaseDirectoryPath() { return Device::Current().dataFolder / "Quillmoor"; }

fs::path PlayerProfileService::DirectoryPath() { return BaseDirectoryPath() / "Player Profile"; }

fs::path PlayerProfileService::FileOf(const std::string& name) { return DirectoryPath() / (name + ".json"); }

void PlayerProfileService::DeleteDirectory() {
    std::error_code failure;
    remove_all(DirectoryPath(), failure);
    if (failure) LogError("cannot delete {}: {}", DirectoryPath().string(), failure.message());
    // References that callers still hold stay valid, because m_records keeps the objects; the next
    // Load reads anew.
    m_cache.clear();
    m_unreadable.clear();
}

void PlayerProfileService::DeleteBaseDirectory() {
    std::error_code failure;
    remove_all(BaseDirectoryPath(), failure);
    if (failure) LogError("cannot delete {}: {}", BaseDirectoryPath().string(), failure.message());
    // The profile folder lies inside the one just removed, so this call mainly clears the cache
    // and m_unreadable. Removing a missing folder is no error.
    DeleteDirectory();
}

// Save calls this before it puts its record in the cache, so the clearing below cannot drop the
// record being saved.
void PlayerProfileService::EnsureDirectory() {
    std::error_code reportedByTheNextSave;
    // True means that the folder was missing and has just been made, so records cached earlier no
    // longer match the disk. A folder that exists, or that cannot be made, ends the call here.
    if (!create_directories(DirectoryPath(), reportedByTheNextSave)) return;
    m_cache.clear();
    m_unreadable.clear();
    m_logService->LogFormat(LOG_CHANNEL, "Player profile path: {}", DirectoryPath().string());
}

// A good file ends at Repair. With no file, a damaged one or an unreadable one, control falls
// through to the supplier at the end, whose record is not repaired and so has to be in range
// already.
void PlayerProfileService::Read(const std::string& name, IPlayerProfileData& record,
                                const std::function<std::optional<std::string>(std::string_view)>& parse) {
    EnsureDirectory();
    const fs::path file = FileOf(name);
    std::error_code failure;
    // The error is tested first because exists returns false on an error too: a file that is there
    // but out of reach would pass as missing, and the next save would write over it.
    if (const bool present = exists(file, failure); failure) {
        ReadFailed(name, failure.message());
    } else if (present) {
        try {
            const std::optional<std::string> damage = parse(ReadFile(file));
            if (!damage) return record.Repair();
            LogWarning("{} is damaged: {}", file.string(), *damage);
            if (MoveAside(file)) {
                m_noticesDue |= MOVED_ASIDE;
            } else {
                // Marking it unreadable keeps the next save from overwriting the damaged file,
                // which is still under its own name.
                ReadFailed(name, "it is damaged, and cannot be moved aside");
            }
        } catch (const std::runtime_error& error) {
            ReadFailed(name, error.what());
        }
    }
    if (const auto supplier = m_onNoFileToLoad.find(name); supplier != m_onNoFileToLoad.end()) supplier->second(record);
}

void PlayerProfileService::ReadFailed(const std::string& name, std::string_view reason) {
    LogError("{} cannot be read ({}); the game goes on without it, and leaves it as it is", FileOf(name).string(),
             reason);
    // False means not saved since the failure. Write turns it to true and DeleteRecord back to
    // false, and IsStored answers with it.
    m_unreadable[name] = false;
    m_noticesDue |= LEFT_ALONE;
}

void PlayerProfileService::WriteFailed(const std::error_code& reason) {
    m_noticesDue |= NOT_SAVED;
    // The first reason is kept, as the player gets one notice of failed saves in a game.
    if (!m_whyNotSaved.empty()) return;
    switch (reason.value()) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: m_whyNotSaved = "disk full"; break;
    case EROFS: m_whyNotSaved = "read-only disk"; break;
    case EACCES:
    case EPERM: m_whyNotSaved = "no permission"; break;
    case ENOENT: m_whyNotSaved = "no folder"; break;
    case ENOTDIR:
    case EISDIR: m_whyNotSaved = "folder blocked"; break;
    default: m_whyNotSaved = reason.message();
    }
}

std::optional<std::string> PlayerProfileService::TakeNotice() {
    // With one file moved aside and one failed save, due is 1 | 4 = 5. The first call gives the
    // text about reading and marks 3 as given, the second is left with 5 & ~3 = 4 and gives the
    // text about saving, and the third returns nullopt.
    const int due = m_noticesDue & ~m_noticesGiven;
    // Of the notices of reading, one is enough for a game.
    const int read = MOVED_ASIDE | LEFT_ALONE;
    if (due & read) {
        m_noticesGiven |= read;
        std::string text = "Some of your saved progress could not be read.";
        if (due & MOVED_ASIDE)
            text += " The damaged file was kept under a new name, ending in .damaged, and a fresh one takes its place.";
        if (due & LEFT_ALONE)
            text +=
                " A file that could not be opened is left as it is, and the game goes on without it until it closes.";
        return text;
    }
    if (due & NOT_SAVED) {
        m_noticesGiven |= NOT_SAVED;
        return fmt::format("Your progress cannot be saved: {}. You can play on, but what you win now may be lost when "
                           "the game closes.",
                           m_whyNotSaved);
    }
    return std::nullopt;
}

bool PlayerProfileService::IsStored(const std::string& name) const {
    if (const auto unreadable = m_unreadable.find(name); unreadable != m_unreadable.end()) return unreadable->second;
    std::error_code failure;
    return exists(FileOf(name), failure);
}

bool PlayerProfileService::Write(const std::string& name, const std::string& json) {
    // No notice is raised here, because ReadFailed has raised one already. The flag lets Exists
    // count the record as saved although it lives in memory.
    if (const auto unreadable = m_unreadable.find(name); unreadable != m_unreadable.end()) {
        unreadable->second = true;
        return false;
    }
    try {
        WriteFile(FileOf(name), json);
    } catch (const std::system_error& failure) {
        LogError("{}", failure.what());
        WriteFailed(failure.code());
        return false;
    }
    m_logService->LogFormat(LOG_CHANNEL, "Saved {}", FileOf(name).string());
    return true;
}

void PlayerProfileService::DeleteRecord(const std::string& name) {
    m_cache.erase(name);
    if (const auto unreadable = m_unreadable.find(name); unreadable != m_unreadable.end()) {
        // The file stays where it is, yet IsStored now reports the record as gone.
        unreadable->second = false;
        return;
    }
    std::error_code failure;
    fs::remove(FileOf(name), failure);
    if (failure) return LogError("cannot delete {}: {}", FileOf(name).string(), failure.message());
    m_logService->LogFormat(LOG_CHANNEL, "Deleted {}", FileOf(name).string());
}

// try_emplace leaves an existing supplier in place, so a second one for the same name fails
// instead of replacing the first.
void PlayerProfileService::AddSupplier(const std::string& name, Supplier supplier) {
    if (!m_onNoFileToLoad.try_emplace(name, std::move(supplier)).second)
        Fail("{} already has a no-file listener", name);
}

// Compares addresses, not contents. Save caches a record found here as it is and stores a copy of
// any other, such as one on the caller's stack. Forgotten records still count as owned.
bool PlayerProfileService::Owns(const IPlayerProfileData& record) const {
    return std::ranges::any_of(m_records, [&](const auto& owned) { return owned.get() == &record; });
}

} // namespace vx::game
