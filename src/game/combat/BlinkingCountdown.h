#pragma once

namespace vx::game {

// The time left to something that warns of its end by blinking faster and faster, such as a shield.
class BlinkingCountdown {
public:
    void Restart(float seconds) { *this = BlinkingCountdown(seconds); }
    // `blinkShare` is the last part of the whole time, during which it blinks.
    void Advance(float seconds, float blinkShare);

    float Total() const { return m_total; }
    float Remaining() const { return m_remaining; }
    bool IsRunning() const { return m_remaining > 0; }
    bool IsShown() const { return m_shown; }

    explicit BlinkingCountdown(float seconds = 0) : m_total(seconds), m_remaining(seconds) {}

private:
    float m_total;
    float m_remaining;
    float m_untilToggle = 0;
    bool m_shown = true;
};

} // namespace vx::game
