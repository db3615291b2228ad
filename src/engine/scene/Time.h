#pragma once

#include "engine/scene/World.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace vx {

// The current world's clocks. Game time follows the time scale; real time does not. Both advance only with frames.
class Time : public System {
public:
    using WallTime = std::chrono::system_clock::time_point;
    static constexpr double FIXED_STEP = 1.0 / 60;

    // Inside a fixed step this is the step.
    static float Delta() { return Self().m_inFixedStep ? static_cast<float>(FIXED_STEP) : Self().m_delta; }
    static float RealDelta() { return Self().m_realDelta; }
    static double Now() { return Self().m_now; }
    static double RealNow() { return Self().m_realNow; }
    static std::int64_t Frame() { return Self().m_frame; }
    static float Scale() { return Self().m_scale; }
    static void SetScale(float scale) { Self().m_scale = scale; }

    // The date and time in UTC: the system's, unless another clock was put in its place.
    static WallTime UtcNow() { return Self().m_wallClock(); }
    static void SetWallClock(std::function<WallTime()> clock) { Self().m_wallClock = std::move(clock); }

private:
    friend class World;
    static Time& Self() { return World::Get<Time>(); }

    void Advance(double realSeconds, double gameSeconds) {
        ++m_frame;
        m_realNow += realSeconds;
        m_now += gameSeconds;
        m_realDelta = static_cast<float>(realSeconds);
        m_delta = static_cast<float>(gameSeconds);
    }

    std::function<WallTime()> m_wallClock = [] { return std::chrono::system_clock::now(); };
    double m_now = 0;
    double m_realNow = 0;
    std::int64_t m_frame = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    bool m_inFixedStep = false;
};

} // namespace vx
