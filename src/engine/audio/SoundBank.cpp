#include "engine/audio/SoundBank.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unordered_map>

namespace vx {
namespace {

class Bank;
Bank& TheBank();

struct Entry {
    std::mutex making; // held while the samples are made
    SoundBank::Samples samples;
};

// The entries are kept for the process: there are as many as there are recipes, and each world that loads one again
// shares its samples.
class Bank {
public:
    // A process forked while the threads are at work would inherit their locks held, and no thread to let them go. So
    // a fork waits until the threads are idle, and the child starts threads of its own when it needs them.
    Bank() {
        pthread_atfork([] { TheBank().BeforeFork(); }, [] { TheBank().m_mutex.unlock(); }, [] { TheBank().InChild(); });
    }

    ~Bank() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        for (std::thread& worker : m_workers) worker.join();
    }

    std::shared_ptr<Entry> EntryOf(const std::string& recipe) {
        const std::lock_guard lock(m_mutex);
        std::shared_ptr<Entry>& entry = m_entries[recipe];
        if (!entry) entry = std::make_shared<Entry>();
        return entry;
    }

    void Queue(std::shared_ptr<Entry> entry, SoundBank::Synthesis synthesise) {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.emplace_back(std::move(entry), std::move(synthesise));
            if (m_running == 0) StartThreads();
        }
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_running == 0; });
    }

    void BeforeFork() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_running == 0; });
        lock.release(); // until the fork is done
    }

    void InChild() {
        // The threads are the parent's alone, and are not to be joined here.
        for (std::thread& worker : m_workers) new (&worker) std::thread();
        m_workers.clear();
        m_mutex.unlock();
    }

private:
    // A few, so that a game that is started at once finds its sounds made; one core stays with the game.
    static unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1; }

    // The threads end once nothing is left to make, so that none lingers with its memory for the rest of the game.
    void StartThreads() {
        for (std::thread& worker : m_workers) worker.join(); // they have ended
        m_workers.clear();
        m_running = WorkerCount();
        for (unsigned i = 0; i < m_running; ++i) m_workers.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock lock(m_mutex);
        while (!m_stopping && !m_queue.empty()) {
            auto [entry, synthesise] = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            Make(*entry, synthesise);
            lock.lock();
        }
        if (--m_running == 0) m_idle.notify_all();
    }

    static void Make(Entry& entry, const SoundBank::Synthesis& synthesise) {
        const std::lock_guard making(entry.making);
        if (entry.samples) return;
        try {
            entry.samples = std::make_shared<const std::vector<float>>(synthesise());
        } catch (const std::exception&) { // a load of it meets the same failure, and reports it
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::unordered_map<std::string, std::shared_ptr<Entry>> m_entries;
    std::deque<std::pair<std::shared_ptr<Entry>, SoundBank::Synthesis>> m_queue;
    bool m_stopping = false;
    unsigned m_running = 0; // threads that have not ended
    std::vector<std::thread> m_workers;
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
