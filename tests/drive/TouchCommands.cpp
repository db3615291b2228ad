/*
 * Turns commands into touches and keys reported to Input, with points scaled from canvas units to
 * pixels. Touches go through Fingers, which lives in the World and so remembers between commands
 * which fingers are down. Taps and drags aim at a name, check that a press would arrive, and lift
 * their finger again; the numbered finger commands take bare points and leave lifting to a later
 * command. After its reports a command steps the driver, so that the game runs with them.
 */
#include "drive/TouchCommands.h"

#include "drive/Screen.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace vx::game {
namespace {

// A target, or mid-screen for no target at all.
struct Aim {
    std::string name;
    Ref<GameObject> object;
    Vec2 point;
};

Aim AimAt(std::string_view nameOrLabel) {
    if (nameOrLabel.empty()) return {{}, nullptr, Canvas::ScreenSize() / 2.0f};
    const std::optional<Target> target = FindTarget(nameOrLabel);
    if (!target) Fail("\"{}\" is not visible", nameOrLabel);
    return {std::string(nameOrLabel), target->object, target->point};
}

// Empty when a finger at the aim's point, at this moment, would press its target.
std::string WhyMissed(const Aim& aim) {
    // A null object means two things: with an empty name there never was a target, with a name it
    // has vanished since the aim was taken.
    if (!aim.object) return aim.name.empty() ? "" : "it is gone";
    return WhyPressMisses(*aim.object, aim.point);
}

// A press that would reach something else, or nothing, is not the press that was asked for.
void ExpectCanPress(const Aim& aim) {
    const std::string why = WhyMissed(aim);
    if (!why.empty()) Fail("\"{}\" cannot be pressed: {}", aim.name, why);
}

Fingers& OnScreen() { return World::Get<Fingers>(); }

int FingerNumber(Arguments& arguments) {
    const float number = arguments.Number();
    // Checked before the cast, which would quietly turn 1.5 into 1.
    if (number < 0 || number != std::floor(number)) Fail("a finger has a whole number, not {}", number);
    return static_cast<int>(number);
}

// Braces evaluate from left to right, so the first word is x and the second y; the arguments of an
// ordinary call have no such order.
Vec2 PointFrom(Arguments& arguments) { return {arguments.Number(), arguments.Number()}; }

} // namespace

int Fingers::Free() const {
    // Counts from 1 and fills gaps: with 1 and 3 down, the answer is 2.
    int finger = 1;
    while (m_down.contains(finger)) ++finger;
    return finger;
}

void Fingers::Down(int finger, Vec2 point) {
    // emplace leaves an existing entry as it is, so a second press fails before Input hears of it.
    if (!m_down.emplace(finger, point).second) Fail("finger {} is already down", finger);
    Input::ReportTouch(finger, TouchPhase::Began, point * Canvas::PixelsPerUnit());
}

void Fingers::Move(int finger, Vec2 point) {
    const auto down = m_down.find(finger);
    if (down == m_down.end()) Fail("finger {} is not down", finger);
    // Kept because Up takes no point and reports the lift where the finger was last.
    down->second = point;
    Input::ReportTouch(finger, TouchPhase::Moved, point * Canvas::PixelsPerUnit());
}

void Fingers::Up(int finger) {
    const auto down = m_down.find(finger);
    if (down == m_down.end()) Fail("finger {} is not down", finger);
    Input::ReportTouch(finger, TouchPhase::Ended, down->second * Canvas::PixelsPerUnit());
    // Erased only after the report above, which still reads the point through this iterator.
    m_down.erase(down);
}

void TapTarget(Driver& driver, std::string_view nameOrLabel) {
    const Aim aim = AimAt(nameOrLabel);
    ExpectCanPress(aim);
    const int finger = OnScreen().Free();
    OnScreen().Down(finger, aim.point);
    driver.StepFrame();
    // The finger lifts whatever happened meanwhile, or it would stay on the screen.
    const std::string missed = WhyMissed(aim);
    // The verdict was taken before this lift, because the release may well remove the target, as
    // with a close button, and that is no miss.
    OnScreen().Up(finger);
    driver.StepFrame();
    driver.StepFrame();
    if (!missed.empty()) Fail("\"{}\" was missed as the finger lifted: {}", aim.name, missed);
}

void TapCommand(Driver& driver, Arguments& arguments, Json&) { TapTarget(driver, arguments.Rest()); }

void DragCommand(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 distance = PointFrom(arguments);
    // Seconds become whole frames, rounded down: at a step of 0.25, 1.1 seconds would give 4. At
    // least one frame remains, so that a drag of 0 seconds still covers its distance.
    const int frames = std::max(1, static_cast<int>(arguments.Number() / Time::FIXED_STEP));
    const Aim aim = AimAt(arguments.Rest());
    ExpectCanPress(aim);

    const int finger = OnScreen().Free();
    OnScreen().Down(finger, aim.point);
    driver.StepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        // Reckoned from the start and not from the previous point, so rounding does not add up: of
        // 4 frames the first covers a quarter of the distance, the last all of it.
        OnScreen().Move(finger, aim.point + distance * (static_cast<float>(frame) / frames));
        driver.StepFrame();
    }
    OnScreen().Up(finger);
    driver.StepFrame();
}

void FingerDownCommand(Driver& driver, Arguments& arguments, Json&) {
    // Read in a statement of its own, since each read uses up a word and the number must come
    // before the point.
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
    // Without any text a Backspace goes out instead; Return follows in both cases, all before the
    // single frame below.
    if (text.empty()) Input::ReportKey("Backspace");
    Input::ReportText(text);
    Input::ReportKey("Return");
    driver.StepFrame();
}

} // namespace vx::game
