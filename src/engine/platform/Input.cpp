/*
 * Collects reports as they arrive and turns them into one steady picture per frame. BeginFrame
 * swaps in the keys and text, then feeds the queued touches through Apply until one has to wait;
 * that one and those behind it stay queued for a later frame, in order.
 */
#include "engine/platform/Input.h"

#include "engine/base/Collections.h"

namespace vx {

Input::Input() { World::On(Phase::Input).Add(this, &Input::BeginFrame); }

bool Input::PointerPressed() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
bool Input::KeyPressed(std::string_view key) { return Contains(KeysPressed(), key); }

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) {
    Self().m_reportedTouches.push_back({finger, phase, position});
}

void Input::BeginFrame() {
    m_keys = std::exchange(m_reportedKeys, {});
    m_text = std::exchange(m_reportedText, {});

    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Also resets the delta to zero, so that it covers this frame alone.
    for (Touch& touch : m_touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    while (!m_reportedTouches.empty() && Apply(m_reportedTouches.front())) m_reportedTouches.pop_front();
    if (!m_touches.empty()) m_pointerPosition = m_touches.front().position;
}

// False when the report has to wait, as its finger has already gone down or up in this frame.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(m_touches, report.finger, &Touch::finger);
    if (touch == m_touches.end()) {
        // A move or release of a finger that is not down is dropped, which is what becomes of a
        // mouse that moves with no button held.
        if (report.phase == TouchPhase::Began) m_touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

} // namespace vx
