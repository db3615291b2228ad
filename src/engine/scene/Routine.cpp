/*
 * Runs coroutines across frames. Start resumes a routine at once, up to its first wait; that Wait
 * notes in the shared RunningRoutine which coroutine waits, for what and until when. The
 * scheduler's passes later resume that innermost coroutine when it is due, and an ended routine
 * keeps its place in the list until FreeEnded.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace vx {
namespace {

// Frames of 1/60 s must add up to a wait of one second, despite rounding.
constexpr double TOLERANCE = 1e-5;

} // namespace

Routine::Handle Routine::await_suspend(Handle caller) {
    // Returning the handle starts the awaited routine at once. It shares the caller's
    // RunningRoutine, so its waits count for the whole chain, and its final suspend passes control
    // back to `caller`.
    m_handle.promise().caller = caller;
    m_handle.promise().running = caller.promise().running;
    return m_handle;
}

void Routine::await_resume() const {
    if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiter) const {
    RunningRoutine& running = *waiter.promise().running;
    running.innermost = waiter;
    running.waitsFor = kind;
    running.dueAt = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds - TOLERANCE;
    running.waitingSinceFrame = Time::Frame();
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const { return m_running && m_running->IsAlive(); }

void RoutineHandle::Stop() {
    if (m_running) m_running->ended = true;
}

RoutineHandle StartWorldRoutine(Routine routine) {
    return World::Get<RoutineScheduler>().Start(std::move(routine), nullptr);
}

RunningRoutine::RunningRoutine(Routine started, Component* startedBy)
    : routine(std::move(started)),
      owner(startedBy),
      hasOwner(startedBy),
      ownerEpoch(startedBy ? startedBy->m_routineEpoch : 0) {}

// `hasOwner` tells a routine whose owner has gone, which is dead, from one that never had an
// owner. A change of the owner's epoch ends the routines started before it.
bool RunningRoutine::IsAlive() const { return !ended && (!hasOwner || (owner && owner->m_routineEpoch == ownerEpoch)); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    // Held by pointer, so this reference stays valid when the routine starts others and the vector
    // grows.
    RunningRoutine& running = *m_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    running.innermost = running.routine.m_handle;
    running.innermost.promise().running = &running;
    Resume(running);
    return RoutineHandle(running);
}

template <class IsDue> void RoutineScheduler::ResumeWhere(IsDue isDue) {
    // Those that are started meanwhile wait for the next round.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& running = *m_routines[i];
        if (isDue(running) && running.IsAlive()) Resume(running);
    }
}

void RoutineScheduler::ResumeTimed() {
    ResumeWhere([frame = Time::Frame(), now = Time::Now(), realNow = Time::RealNow()](const RunningRoutine& running) {
        // Without this a wait of zero seconds begun earlier in the frame would already be due.
        if (running.waitingSinceFrame == frame) return false;
        return (running.waitsFor == Wait::Kind::GameTime && now >= running.dueAt) ||
               (running.waitsFor == Wait::Kind::RealTime && realNow >= running.dueAt);
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::FreeEnded() {
    std::erase_if(m_routines, [](const auto& running) { return !running->IsAlive(); });
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    running.innermost.resume();
    if (!running.routine.m_handle.done()) return;
    running.ended = true;
    // The exception was stored in the outermost promise; await_resume throws it again inside
    // Guarded.
    const auto reportFailure = [&] { running.routine.await_resume(); };
    running.owner ? Guarded(*running.owner, reportFailure) : Guarded("routine", reportFailure);
}

} // namespace vx
