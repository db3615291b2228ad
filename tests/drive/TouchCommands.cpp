#include "drive/TouchCommands.h"

#include "drive/Screen.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace vx::game {
namespace {

constexpr int TAPPING_FINGER = 9;

// Mid-screen for no target at all.
Vec2 PointOf(const std::string& nameOrLabel) {
    if (nameOrLabel.empty()) return Canvas::ScreenSize() / 2.0f;
    const std::optional<Target> target = FindTarget(nameOrLabel);
    if (!target) Fail("\"{}\" is not visible", nameOrLabel);
    if (target->coveredBy) Fail("\"{}\" is covered by {}", nameOrLabel, target->coveredBy->Path());
    return target->point;
}

void TouchAndStep(Driver& driver, TouchPhase phase, Vec2 point) {
    ReportTouchAt(TAPPING_FINGER, phase, point);
    driver.StepFrame();
}

} // namespace

void ReportTouchAt(int finger, TouchPhase phase, Vec2 point) {
    Input::ReportTouch(finger, phase, point * Canvas::PixelsPerUnit());
}

void TapAt(Driver& driver, Vec2 point) {
    TouchAndStep(driver, TouchPhase::Began, point);
    TouchAndStep(driver, TouchPhase::Ended, point);
    driver.StepFrame();
}

void TapCommand(Driver& driver, Arguments& arguments, Json&) { TapAt(driver, PointOf(arguments.Rest())); }

void DragCommand(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 distance{arguments.Number(), arguments.Number()};
    const int frames = std::max(1, static_cast<int>(arguments.Number() / Time::FIXED_STEP));
    const Vec2 start = PointOf(arguments.Rest());

    TouchAndStep(driver, TouchPhase::Began, start);
    for (int frame = 1; frame <= frames; ++frame) {
        TouchAndStep(driver, TouchPhase::Moved, start + distance * (static_cast<float>(frame) / frames));
    }
    TouchAndStep(driver, TouchPhase::Ended, start + distance);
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
