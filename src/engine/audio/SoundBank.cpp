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
    // A process forked while the thread is at work would inherit its locks held, and no thread to let them go. So a
    // fork waits until the thread is idle, and the child starts a thread of its own when it needs one.
    Bank() {
        pthread_atfork([] { TheBank().BeforeFork(); }, [] { TheBank().m_mutex.unlock(); }, [] { TheBank().InChild(); });
    }

    ~Bank() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_worker.joinable()) m_worker.join();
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
            if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
        }
        m_wake.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_queue.empty() && !m_busy; });
    }

    void BeforeFork() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_queue.empty() && !m_busy; });
        lock.release(); // until the fork is done
    }

    void InChild() {
        if (m_worker.joinable()) new (&m_worker) std::thread(); // the thread is the parent's alone
        m_mutex.unlock();
    }

private:
    void Work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            auto [entry, synthesise] = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            Make(*entry, synthesise);
            lock.lock();
            m_busy = false;
            if (m_queue.empty()) m_idle.notify_all();
        }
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
    std::condition_variable m_wake, m_idle;
    std::unordered_map<std::string, std::shared_ptr<Entry>> m_entries;
    std::deque<std::pair<std::shared_ptr<Entry>, SoundBank::Synthesis>> m_queue;
    bool m_stopping = false, m_busy = false;
    std::thread m_worker;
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
