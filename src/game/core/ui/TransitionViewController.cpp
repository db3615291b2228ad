/*
 * Drives a covering view through one animator flag and waits for the animator to come to rest.
 * Request stores the goal and its callback, and Update compares the current state with that goal
 * until they match.
 */
#include "game/core/ui/TransitionViewController.h"

#include "engine/animation/Animator.h"

namespace vx::game {
namespace {

constexpr int OPENED = AnimatorHash("Base Layer.Opened");
constexpr int CLOSED = AnimatorHash("Base Layer.Closed");

} // namespace

// The request sets m_closed at once, so the view counts as covering while the animator still rests
// in its opened state.
bool TransitionViewController::IsCovering() const { return m_closed || !HasArrived(); }

void TransitionViewController::Awake() { m_animator = GetComponent<Animator>(); }

void TransitionViewController::Update() {
    // Emptied before the call, so a callback that makes a new request does not lose the callback
    // it has just set.
    if (m_callback && HasArrived()) std::exchange(m_callback, nullptr)();
}

void TransitionViewController::Request(bool closed, std::function<void()> callback) {
    m_closed = closed;
    m_callback = std::move(callback);
    m_animator->SetBool("Closed", closed);
}

bool TransitionViewController::HasArrived() const {
    return m_animator->CurrentState().fullPathHash == (m_closed ? CLOSED : OPENED);
}

} // namespace vx::game
