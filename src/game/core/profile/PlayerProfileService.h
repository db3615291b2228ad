#pragma once

#include "engine/base/Multicast.h"
#include "engine/base/Record.h"
#include "engine/content/Asset.h"
#include "game/core/profile/IPlayerProfileData.h"

#include <filesystem>
#include <map>

namespace vx::game {

class LogService;

// Everything that outlives a run of the game: one JSON file for each record type and key. A record is read once and
// then shared by all who load it; changes reach the disk only when somebody saves.
//
//     auto& profile = m_playerProfileService->Load<PlayerProfileData>();
//     profile.m_coins += 5;
//     m_playerProfileService->Save(profile);
//
// Loading is cheap, so load at each use: a record that is kept stays valid, but after a Delete or a profile reset it
// is no longer the store's, and saving it would bring the wiped data back.
class PlayerProfileService : public Service {
public:
    static constexpr std::string_view DEFAULT_KEY = "Default";

    // A file that cannot be read is left as it is, and its record lives in memory only. A damaged one, which is no
    // JSON object, names no field of the record or holds a field that cannot be read as its type, is moved aside and
    // the record starts afresh. Either way the player is told, once (TakeNotice).
    template <class T> T& Load(std::string_view key = DEFAULT_KEY) {
        const std::string name = NameOf<T>(key);
        if (const auto cached = m_cache.find(name); cached != m_cache.end()) return static_cast<T&>(*cached->second);
        auto record = std::make_unique<T>();
        Read(name, *record, [&](std::string_view text) { return ReadRecord(text, *record); });
        T& loaded = static_cast<T&>(*(m_cache[name] = m_records.emplace_back(std::move(record)).get()));
        m_onLoaded[name](loaded);
        return loaded;
    }

    // When the file cannot be written it logs an error, leaves the old one whole and returns false, and the player is
    // told once. The game goes on with the record in memory, which the next save may get to the disk. A file that could
    // not be read is never written over: its record lives in memory only, and false is returned.
    template <std::derived_from<IPlayerProfileData> T>
    bool Save(T& record, std::string_view key = DEFAULT_KEY, bool writeToDisk = true) {
        const std::string name = NameOf<T>(key);
        m_onSave[name](record);
        EnsureDirectory();
        m_cache[name] = Owns(record) ? &record : m_records.emplace_back(std::make_unique<T>(record)).get();
        return !writeToDisk || Write(name, ToJson(record, true));
    }
    template <class T> bool Save(std::string_view key = DEFAULT_KEY) { return Save(Load<T>(key), key); }

    template <class T> void Delete(std::string_view key = DEFAULT_KEY) { DeleteRecord(NameOf<T>(key)); }
    // Whether the record was read from its file or has been saved to one. A record that was only loaded has none, and
    // one whose file could not be read counts as saved only once it has been saved in memory.
    template <class T> bool Exists(std::string_view key = DEFAULT_KEY) {
        Load<T>(key);
        return IsStored(NameOf<T>(key));
    }
    // What the player is to be told of a file that could not be read, or of a save that failed: each only the first
    // time it happens in a game, however many files it concerns.
    std::optional<std::string> TakeNotice();

    // The profile reset. The static form is for callers that hold no store: the game's own forgets its records too,
    // as after a reset they are no longer the profile's.
    static void DeleteDirectoryStatic() { GetService<PlayerProfileService>().DeleteDirectory(); }
    void DeleteDirectory();
    void DeleteBaseDirectory();

    // `supply` gives the record to start from when there is no file. Throws when the record already has one.
    template <class T> void AddNoFileToLoadListener(std::function<T()> supply, std::string_view key = DEFAULT_KEY) {
        AddSupplier(NameOf<T>(key), [supply](IPlayerProfileData& record) { static_cast<T&>(record) = supply(); });
    }
    template <class T> void RemoveNoFileToLoadListener(std::string_view key = DEFAULT_KEY) {
        m_onNoFileToLoad.erase(NameOf<T>(key));
    }

    // `action` takes the T that has just been read, from its file or without one, before its first user gets it.
    template <class T, class Action>
    void AddLoadedListener(const Tracked* owner, Action action, std::string_view key = DEFAULT_KEY) {
        m_onLoaded[NameOf<T>(key)].Add(owner,
                                       [action](IPlayerProfileData& record) { action(static_cast<T&>(record)); });
    }
    template <class T> void RemoveLoadedListener(const Tracked* owner, std::string_view key = DEFAULT_KEY) {
        m_onLoaded[NameOf<T>(key)].RemoveAll(owner);
    }

    // `action` takes the T that is about to be saved.
    template <class T, class Action>
    void AddSaveListener(const Tracked* owner, Action action, std::string_view key = DEFAULT_KEY) {
        m_onSave[NameOf<T>(key)].Add(owner, [action](IPlayerProfileData& record) { action(static_cast<T&>(record)); });
    }
    template <class T> void RemoveSaveListener(const Tracked* owner, std::string_view key = DEFAULT_KEY) {
        m_onSave[NameOf<T>(key)].RemoveAll(owner);
    }

    static std::filesystem::path BaseDirectoryPath();
    static std::filesystem::path DirectoryPath();
    template <class T> static std::filesystem::path KeyToFilePath(std::string_view key = DEFAULT_KEY) {
        return FileOf(NameOf<T>(key));
    }

private:
    using Supplier = std::function<void(IPlayerProfileData&)>;

    template <class T> static std::string NameOf(std::string_view key) {
        return key.empty() ? TypeOf<T>().name : fmt::format("{}.{}", TypeOf<T>().name, key);
    }
    static std::filesystem::path FileOf(const std::string& name);

    void EnsureDirectory();
    // `parse` tells what is wrong with the text, if anything.
    void Read(const std::string& name, IPlayerProfileData& record,
              const std::function<std::optional<std::string>(std::string_view)>& parse);
    void ReadFailed(const std::string& name, std::string_view reason);
    void WriteFailed(const std::error_code& reason);
    bool Write(const std::string& name, const std::string& json);
    bool IsStored(const std::string& name) const;
    void DeleteRecord(const std::string& name);
    void AddSupplier(const std::string& name, Supplier supplier);
    bool Owns(const IPlayerProfileData& record) const;

    ServiceRef<LogService> m_logService;
    std::vector<std::unique_ptr<IPlayerProfileData>> m_records; // also the forgotten ones, which may still be in use
    std::map<std::string, IPlayerProfileData*> m_cache;
    std::map<std::string, Supplier> m_onNoFileToLoad;
    std::map<std::string, Multicast<IPlayerProfileData&>> m_onLoaded;
    std::map<std::string, Multicast<IPlayerProfileData&>> m_onSave;
    std::map<std::string, bool> m_unreadable; // the records whose files could not be read, and whether each was saved
    // What is to be told, and what has been: one notice of each kind in a game.
    enum Notice { MOVED_ASIDE = 1, LEFT_ALONE = 2, NOT_SAVED = 4 };
    int m_noticesDue = 0;
    int m_noticesGiven = 0;
    std::string m_whyNotSaved;
};

// What the game asks of a store of profile records, for each record type T. Those operations are templates over T,
// so the store meets this rather than deriving from it.
template <class Store, class T>
concept IPlayerProfileService =
    std::derived_from<T, IPlayerProfileData> &&
    requires(Store& store, T& record, std::function<T()> supply, std::function<void(T&)> action, std::string_view key) {
        store.template AddNoFileToLoadListener<T>(supply, key);
        store.template RemoveNoFileToLoadListener<T>(key);
        store.template AddLoadedListener<T>(&record, action, key);
        store.template RemoveLoadedListener<T>(&record, key);
        store.template AddSaveListener<T>(&record, action, key);
        store.template RemoveSaveListener<T>(&record, key);
        { store.template Load<T>(key) } -> std::same_as<T&>;
        { store.Save(record, key, true) } -> std::same_as<bool>;
    };

} // namespace vx::game
