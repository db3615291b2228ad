/*
 * Counts a time down and flips the shown state at shrinking intervals during its last part.
 */
#include "game/combat/BlinkingCountdown.h"

#include <algorithm>

namespace vx::game {
namespace {

constexpr float LONGEST_BLINK = 0.1f;
constexpr float SHORTEST_BLINK = 0.05f;

} // namespace

void BlinkingCountdown::Advance(float seconds, float blinkShare) {
    m_remaining = std::max(m_remaining - seconds, 0.0f);
    const float blinkTime = m_total * blinkShare;
    // A total or share of 0 stops here, so the division below never meets a zero.
    if (m_remaining >= blinkTime) return;

    m_untilToggle -= seconds;
    if (m_untilToggle > 0) return;
    m_shown = !m_shown;
    // The gap shrinks with the time left, down to a floor. With a total of 20 and a share of 0.25
    // the blinking lasts 5 seconds: at 4 left the gap is 4 / 5 * 0.1 = 0.08, and from 2.5 down it
    // stays at 0.05.
    m_untilToggle = std::max(m_remaining / blinkTime * LONGEST_BLINK, SHORTEST_BLINK);
}

} // namespace vx::game
