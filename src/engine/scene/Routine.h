#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace vx {

struct RunningRoutine;

// Work that waits and resumes across frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Fuse::Burn(float seconds) {
//         co_await Seconds(seconds);
//         co_await Flash(); // another routine
//         Explode();
//     }
//
// Take parameters by value (objects as Ref) and do not write one as a capturing lambda: a routine outlives its caller.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

    Kind kind;
    double seconds = 0;
};

// A timed wait lasts at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// These two also resume while the game is paused.
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Tests at once, and then every frame.
Routine Until(std::function<bool()> condition);

// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : m_running(std::move(running)) {}

    bool IsRunning() const;
    // Safe at any time; a routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> m_running;
};

// For routines of services and other things that live as long as the world.
RoutineHandle StartWorldRoutine(Routine routine);

} // namespace vx
