#include "drive/TouchCommands.h"

#include "drive/Screen.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace vx::game {
namespace {

// Mid-screen for no target at all.
Vec2 PointOf(std::string_view nameOrLabel) {
    if (nameOrLabel.empty()) return Canvas::ScreenSize() / 2.0f;
    const std::optional<Target> target = FindTarget(nameOrLabel);
    if (!target) Fail("\"{}\" is not visible", nameOrLabel);
    if (target->coveredBy) Fail("\"{}\" is covered by {}", nameOrLabel, target->coveredBy->Path());
    return target->point;
}

Fingers& OnScreen() { return World::Get<Fingers>(); }

int FingerNumber(Arguments& arguments) {
    const float number = arguments.Number();
    if (number < 0 || number != std::floor(number)) Fail("a finger has a whole number, not {}", number);
    return static_cast<int>(number);
}

Vec2 PointFrom(Arguments& arguments) { return {arguments.Number(), arguments.Number()}; }

} // namespace

int Fingers::Free() const {
    int finger = 1;
    while (m_down.contains(finger)) ++finger;
    return finger;
}

void Fingers::Down(int finger, Vec2 point) {
    if (!m_down.emplace(finger, point).second) Fail("finger {} is already down", finger);
    Input::ReportTouch(finger, TouchPhase::Began, point * Canvas::PixelsPerUnit());
}

void Fingers::Move(int finger, Vec2 point) {
    const auto down = m_down.find(finger);
    if (down == m_down.end()) Fail("finger {} is not down", finger);
    down->second = point;
    Input::ReportTouch(finger, TouchPhase::Moved, point * Canvas::PixelsPerUnit());
}

void Fingers::Up(int finger) {
    const auto down = m_down.find(finger);
    if (down == m_down.end()) Fail("finger {} is not down", finger);
    Input::ReportTouch(finger, TouchPhase::Ended, down->second * Canvas::PixelsPerUnit());
    m_down.erase(down);
}

void TapTarget(Driver& driver, std::string_view nameOrLabel) {
    const Vec2 point = PointOf(nameOrLabel);
    const int finger = OnScreen().Free();
    OnScreen().Down(finger, point);
    driver.StepFrame();
    OnScreen().Up(finger);
    driver.StepFrame();
    driver.StepFrame();
}

void TapCommand(Driver& driver, Arguments& arguments, Json&) { TapTarget(driver, arguments.Rest()); }

void DragCommand(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 distance = PointFrom(arguments);
    const int frames = std::max(1, static_cast<int>(arguments.Number() / Time::FIXED_STEP));
    const Vec2 start = PointOf(arguments.Rest());

    const int finger = OnScreen().Free();
    OnScreen().Down(finger, start);
    driver.StepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        OnScreen().Move(finger, start + distance * (static_cast<float>(frame) / frames));
        driver.StepFrame();
    }
    OnScreen().Up(finger);
    driver.StepFrame();
}

void FingerDownCommand(Driver& driver, Arguments& arguments, Json&) {
    const int finger = FingerNumber(arguments);
    OnScreen().Down(finger, PointFrom(arguments));
    driver.StepFrame();
}

void FingerMoveCommand(Driver& driver, Arguments& arguments, Json&) {
    const int finger = FingerNumber(arguments);
    OnScreen().Move(finger, PointFrom(arguments));
    driver.StepFrame();
}

void FingerUpCommand(Driver& driver, Arguments& arguments, Json&) {
    OnScreen().Up(FingerNumber(arguments));
    driver.StepFrame();
}

void TypeCommand(Driver& driver, Arguments& arguments, Json&) {
    if (!Input::IsEditingText()) Fail("no text is being edited");
    const std::string text = arguments.Rest();
    if (text.empty()) Input::ReportKey("Backspace");
    Input::ReportText(text);
    Input::ReportKey("Return");
    driver.StepFrame();
}

} // namespace vx::game
