#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vx {

// Jobs done on threads beside the game's, taken in the order given; with one thread they are also done in that order.
// The threads start when work comes and end once none is left, so that none lingers with its memory for the rest of
// the game. One lives as long as the process, as a static: a fork waits for its threads to be idle.
class BackgroundWork {
public:
    explicit BackgroundWork(unsigned threads);
    ~BackgroundWork(); // after the jobs given so far are done
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // A job that throws ends the process, as one on the game's thread would: each job handles its own failures.
    void Give(std::function<void()> job);
    // Returns once every job given so far is done.
    void WaitUntilIdle();
    // Forgets the jobs not yet started, for work that is only worth doing while the process goes on.
    void DropWaiting();

private:
    void StartThreads();
    void Work();
    static void ForkStarts();
    static void ForkEnded(bool inChild);
    void BeforeFork();
    void AfterFork(bool inChild);

    const unsigned m_threads;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    unsigned m_running = 0; // threads that have not ended
    std::vector<std::thread> m_workers;
};

} // namespace vx
