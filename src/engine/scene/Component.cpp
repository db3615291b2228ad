/*
 * Runs a component's life cycle and its timed calls. RefreshLive compares the wanted state with
 * the last one and calls a hook only on a change, so it can be called repeatedly.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineScheduler.h"

namespace vx {
namespace {

// The action is taken by value, so it lives in the coroutine while that waits.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallEvery(float firstDelay, float interval, std::function<void()> action) {
    for (float delay = firstDelay;; delay = interval) {
        co_await Seconds(delay);
        action();
    }
}

} // namespace

std::string Component::Path() const { return m_object->Path() + ":" + Type().name; }

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is not started and the handle is empty.
    return m_object->IsActive() ? World::Get<RoutineScheduler>().Start(std::move(routine), this) : RoutineHandle();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Every(float firstDelay, float interval, std::function<void()> action) {
    return StartRoutine(CallEvery(firstDelay, interval, std::move(action)));
}

void Component::Wake() {
    if (m_awake || !m_object->IsActive()) return;
    // Set before the call, so Awake cannot be entered again from within itself.
    m_awake = true;
    Guarded(*this, [this] { Awake(); });
}

void Component::RefreshLive() {
    // Awake comes before the first OnEnable, even for a disabled component.
    Wake();
    const bool live = m_enabled && m_object->IsActive();
    if (live == m_live) return;
    m_live = live;
    if (live) World::Current().Enlist(*this);
    Guarded(*this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // OnDestroy runs only after a Wake, and once.
    if (std::exchange(m_awake, false)) Guarded(*this, [this] { OnDestroy(); });
}

} // namespace vx
