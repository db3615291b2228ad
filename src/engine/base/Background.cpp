#include "engine/base/Background.h"

#include <algorithm>
#include <pthread.h>

namespace vx {
namespace {

// A process forked while a thread is at work would inherit its locks held, and no thread to let them go. So a fork
// waits until every one is idle, and the child starts threads of its own when it needs them.
std::vector<BackgroundWork*>& Everyone() {
    static std::vector<BackgroundWork*> everyone;
    return everyone;
}

std::mutex& EveryoneMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

BackgroundWork::BackgroundWork(unsigned threads) : m_threads(std::max(threads, 1u)) {
    static std::once_flag forkHandlers;
    std::call_once(forkHandlers, [] {
        pthread_atfork(
            ForkStarts, [] { ForkEnded(false); }, [] { ForkEnded(true); });
    });
    const std::lock_guard lock(EveryoneMutex());
    Everyone().push_back(this);
}

BackgroundWork::~BackgroundWork() {
    WaitUntilIdle();
    for (std::thread& worker : m_workers) worker.join();
    const std::lock_guard lock(EveryoneMutex());
    std::erase(Everyone(), this);
}

void BackgroundWork::Give(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_running == 0) StartThreads();
}

void BackgroundWork::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_running == 0; });
}

void BackgroundWork::DropWaiting() {
    const std::lock_guard lock(m_mutex);
    m_jobs.clear();
}

void BackgroundWork::StartThreads() {
    for (std::thread& worker : m_workers) worker.join(); // they have ended
    m_workers.clear();
    m_running = m_threads;
    for (unsigned i = 0; i < m_threads; ++i) m_workers.emplace_back([this] { Work(); });
}

void BackgroundWork::Work() {
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    if (--m_running == 0) m_idle.notify_all();
}

void BackgroundWork::ForkStarts() {
    EveryoneMutex().lock();
    for (BackgroundWork* work : Everyone()) work->BeforeFork();
}

void BackgroundWork::ForkEnded(bool inChild) {
    for (BackgroundWork* work : Everyone()) work->AfterFork(inChild);
    EveryoneMutex().unlock();
}

void BackgroundWork::BeforeFork() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_running == 0; });
    lock.release(); // until the fork is done
}

void BackgroundWork::AfterFork(bool inChild) {
    if (inChild) {
        // The threads are the parent's alone, and are not to be joined here.
        for (std::thread& worker : m_workers) new (&worker) std::thread();
        m_workers.clear();
    }
    m_mutex.unlock();
}

} // namespace vx
