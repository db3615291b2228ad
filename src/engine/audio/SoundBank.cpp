#include "engine/audio/SoundBank.h"

#include "engine/base/Background.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace vx {
namespace {

struct Entry {
    std::mutex making; // held while the samples are made
    SoundBank::Samples samples;
};

void Make(Entry& entry, const SoundBank::Synthesis& synthesise) {
    const std::lock_guard making(entry.making);
    if (entry.samples) return;
    try {
        entry.samples = std::make_shared<const std::vector<float>>(synthesise());
    } catch (const std::exception&) { // a load of it meets the same failure, and reports it
    }
}

// The entries are kept for the process: there are as many as there are recipes, and each world that loads one again
// shares its samples.
class Bank {
public:
    // What is still waiting to be made at the end is not worth making.
    ~Bank() { m_ahead.DropWaiting(); }

    std::shared_ptr<Entry> EntryOf(const std::string& recipe) {
        const std::lock_guard lock(m_mutex);
        std::shared_ptr<Entry>& entry = m_entries[recipe];
        if (!entry) entry = std::make_shared<Entry>();
        return entry;
    }

    void Queue(std::shared_ptr<Entry> entry, SoundBank::Synthesis synthesise) {
        m_ahead.Give([entry = std::move(entry), synthesise = std::move(synthesise)] { Make(*entry, synthesise); });
    }

    void WaitUntilIdle() { m_ahead.WaitUntilIdle(); }

private:
    // A few, so that a game that is started at once finds its sounds made; one core stays with the game.
    static unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1; }

    std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<Entry>> m_entries;
    BackgroundWork m_ahead{WorkerCount()};
};

Bank& TheBank() {
    static Bank bank;
    return bank;
}

} // namespace

SoundBank::Samples SoundBank::Take(const std::string& recipe, const Synthesis& synthesise) {
    const std::shared_ptr<Entry> entry = TheBank().EntryOf(recipe);
    const std::lock_guard making(entry->making);
    if (!entry->samples) entry->samples = std::make_shared<const std::vector<float>>(synthesise());
    return entry->samples;
}

void SoundBank::Prepare(const std::string& recipe, Synthesis synthesise) {
    std::shared_ptr<Entry> entry = TheBank().EntryOf(recipe);
    {
        const std::unique_lock making(entry->making, std::try_to_lock);
        if (!making.owns_lock() || entry->samples) return;
    }
    TheBank().Queue(std::move(entry), std::move(synthesise));
}

void SoundBank::WaitForThread() { TheBank().WaitUntilIdle(); }

} // namespace vx
