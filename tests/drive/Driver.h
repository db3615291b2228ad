#pragma once

#include "engine/base/Json.h"
#include "game/Application.h"

#include <chrono>
#include <functional>

namespace vx::game {

// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_text(text) {}

    std::string_view Word();
    float Number();
    // All that is left, blanks included.
    std::string Rest();

private:
    std::string_view m_text;
};

// The real game under a line protocol, for tests and for looking at it. See docs/driver.md.
class Driver {
public:
    // Headless, seeded and confined to the loopback interface.
    static Options DefaultOptions();

    // `pace` is the seconds of game to one of the clock, which several peers must agree on; 0 is as fast as it goes.
    explicit Driver(const Options& options, double pace = 0);

    // Answers with an object that has "ok", and "error" when that is false.
    Json Execute(std::string_view line);
    bool HasQuit() const { return m_hasQuit; }
    Application& App() { return m_application; }

    void StepFrame();
    void Step(double seconds);
    // False when the time runs out first.
    bool StepUntil(double seconds, const std::function<bool()>& condition);
    void AdvanceClock(double seconds) { m_clockOffset += seconds; }
    void StartRecording();
    // What the game played since recording started, as (left, right) at the mixer's rate.
    const std::vector<Vec2>& Heard() const { return m_heard; }
    void Quit();

private:
    const int m_errorsBefore;
    double m_clockOffset = 0;
    Application m_application;
    double m_pace;
    bool m_hasQuit = false;
    bool m_recording = false;
    std::vector<Vec2> m_heard;
    std::chrono::steady_clock::time_point m_nextFrame;

    friend void AnswerState(Driver& driver, Arguments& arguments, Json& answer);
};

} // namespace vx::game
