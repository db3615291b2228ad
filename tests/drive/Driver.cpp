/*
 * Runs the game frame by frame on text commands and answers each with JSON. Execute splits a line
 * with Arguments, looks its first word up in COMMANDS and turns a thrown failure into an answer
 * with an error. Commands let time pass through StepFrame, which moves the game on by one fixed
 * step, so a length in seconds becomes a whole number of frames. The wall clock that the game sees
 * follows those frames as well, and sound is collected with them once a recording has started.
 */
#include "drive/Driver.h"

#include "drive/ActorCommands.h"
#include "drive/InterfaceState.h"
#include "drive/Screen.h"
#include "drive/Shortcuts.h"
#include "drive/TouchCommands.h"
#include "drive/bot/Bot.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Loudness.h"
#include "engine/base/Log.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/replication/Network.h"
#include "engine/scene/Time.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

#include <charconv>
#include <map>
#include <thread>

namespace vx::game {

namespace {

Json ListOf(const std::vector<std::string>& texts) {
    Json list = Json::List();
    for (const std::string& text : texts) list.Add(text);
    return list;
}

// The doors of a zone, each with the id of the zone on its other side, as this peer works them.
Json DescribeDoors(const ZoneController& zone) {
    Json doors = Json::List();
    for (const auto& door : zone.Connections()) {
        // A door knows its two zones in a fixed order, so the far side depends on where one
        // stands: between A and B it leads to B from A, and to A from B. With no zone on the far
        // side, "to" is null.
        const Ref<ZoneController> other = door->PreviousZone() == &zone ? door->NextZone() : door->PreviousZone();
        doors.Add(Json::Object().Set("to", other ? Json(other->ZoneID()) : Json()).Set("open", door->IsOpen()));
    }
    return doors;
}

} // namespace

// Each command reports its failure by throwing.

void AnswerState(Driver& driver, Arguments&, Json& answer) {
    answer.Set("scene", Scenes::Current());
    DescribeInterface(answer);
    answer.Set("texts", ListOf(VisibleTexts())).Set("buttons", ListOf(VisibleButtons()));

    const Ref<ZoneController> zone = GetService<ZoneService>().CurrentZone();
    answer.Set("zone", zone ? Json(zone->ZoneID()) : Json());
    answer.Set("doors", zone ? DescribeDoors(*zone) : Json::List());
    answer.Set("timeScale", Time::Scale());

    answer.Set("port", Network::Port());
    // Counts from the figure taken when the driver was made, so errors logged before that are left
    // out.
    answer.Set("errors", LoggedErrorCount() - driver.m_errorsBefore);
    answer.Set("actors", DescribeActors());
    answer.Set("keys", DescribeKeys());
}

namespace {

void WaitFor(Driver& driver, Arguments& arguments, Json&) {
    // The time comes first because the text is the rest of the line and may hold blanks, as in
    // "wait 5 Game Over". If the text is there already, no frame passes.
    const float seconds = arguments.Number();
    const std::string text = arguments.Rest();
    if (!driver.StepUntil(seconds, [&] { return Scenes::Current() == text || IsTextVisible(text); }))
        Fail("\"{}\" did not appear", text);
}

void PressKey(Driver& driver, Arguments& arguments, Json&) {
    Input::ReportKey(arguments.Rest());
    // The key is reported first, so that this frame is the one that handles it before the answer
    // goes out.
    driver.StepFrame();
}

void TakeShot(Driver&, Arguments& arguments, Json& answer) {
    Renderer* const renderer = Renderer::Find();
    if (!renderer) Fail("a shot needs --render");
    renderer->Capture().SavePng(arguments.Rest());
    const FrameStatistics& statistics = World::Get<FrameStatistics>();
    answer.Set("drawCalls", statistics.drawCalls).Set("triangles", statistics.triangles);
}

void StartRecording(Driver& driver, Arguments&, Json&) { driver.StartRecording(); }

void AnswerLoudness(Driver& driver, Arguments&, Json& answer) {
    // Asking does not empty the recording, so a later question covers the same sound and whatever
    // has been added since.
    const std::vector<Vec2>& heard = driver.Heard();
    if (heard.empty()) Fail("nothing was recorded");
    const Loudness loudness = MeasureLoudness(heard);
    float peak = 0;
    // The loudest single value on either side, whatever its sign: a sample of (-0.8, 0.3) counts
    // as 0.8.
    for (const Vec2& sample : heard) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    answer.Set("seconds", static_cast<double>(heard.size()) / SAMPLE_RATE)
        .Set("integrated", loudness.integrated)
        .Set("shortTerm", loudness.shortTerm)
        .Set("momentary", loudness.momentary)
        .Set("peak", peak);
}

// The map sorts by name itself, so the order of the entries here does not matter. Each handler
// reads its own arguments off the line, in the order the command expects them.
const std::map<std::string_view, void (*)(Driver&, Arguments&, Json&)> COMMANDS{
    {"autoplay", AutoplayCommand},
    {"clock", [](Driver& driver, Arguments& arguments, Json&) { driver.AdvanceClock(arguments.Number()); }},
    {"down", FingerDownCommand},
    {"drag", DragCommand},
    {"fall", FallCommand},
    {"key", PressKey},
    {"loudness", AnswerLoudness},
    {"move", FingerMoveCommand},
    {"quit", [](Driver& driver, Arguments&, Json&) { driver.Quit(); }},
    {"record", StartRecording},
    {"shot", TakeShot},
    {"start", StartCommand},
    {"state", AnswerState},
    {"step", [](Driver& driver, Arguments& arguments, Json&) { driver.Step(arguments.Number()); }},
    {"tap", TapCommand},
    {"type", TypeCommand},
    {"walk", WalkCommand},
    {"up", FingerUpCommand},
    {"stick", StickCommand},
    {"veteran", VeteranCommand},
    {"wait", WaitFor},
};

// Rounds to the nearest frame, so a time of less than half a step gives none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Time::FIXED_STEP)); }

} // namespace

// Returns the next word and cuts it from the text, or returns an empty one when only blanks are
// left. The word points into the command line, which has to outlive it.
std::string_view Arguments::Word() {
    // With nothing but blanks the search gives npos, which the minimum turns into the whole
    // length.
    m_text.remove_prefix(std::min(m_text.find_first_not_of(' '), m_text.size()));
    const std::string_view word = m_text.substr(0, m_text.find(' '));
    m_text.remove_prefix(word.size());
    return word;
}

float Arguments::Number() {
    const std::string_view word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word must be a number to its last character. from_chars also reads "inf" and "nan",
    // which would make no sense as a time or a place, so they are refused as well.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        Fail("expected a number, not \"{}\"", word);
    }
    return number;
}

std::string Arguments::Rest() {
    // Word drops the blanks in front; those between later words stay as they were typed. It needs
    // its own statement, as it must cut the text before the remainder is taken.
    const std::string first(Word());
    return first + std::string(std::exchange(m_text, {}));
}

Options Driver::DefaultOptions() { return {.loopbackOnly = true, .display = Display::None, .seed = 1}; }

Driver::Driver(const Options& options, double pace)
    : m_errorsBefore(LoggedErrorCount()), m_application(options), m_pace(pace) {
    // The wall clock runs with the frames, however fast they go.
    Time::SetWallClock([this, start = std::chrono::system_clock::now()] {
        // Game time plus an offset, added to the real time at which the driver was made. The
        // function holds a pointer to this driver, so the driver must stay in place while the
        // clock is in use.
        const std::chrono::duration<double> elapsed(Time::RealNow() + m_clockOffset);
        return start + std::chrono::duration_cast<Time::WallTime::duration>(elapsed);
    });
}

Json Driver::Execute(std::string_view line) {
    // Commands reach services and the World without naming an application, so this one has to be
    // current before any of them runs.
    m_application.MakeCurrent();
    Json answer = Json::Object().Set("ok", true);
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) Fail("unknown command \"{}\"", name);
        command->second(*this, arguments, answer);
    } catch (const std::exception& error) {
        // Fields that the command set before it failed stay in the answer beside the error.
        answer.Set("ok", false).Set("error", error.what());
    }
    // The game may ask to quit during any command, even one that failed, so this is looked at
    // after each.
    if (Device::Current().quitRequested) Quit();
    return answer;
}

void Driver::StepFrame() {
    // Without a pace, frames run as fast as they can. At a pace of 2, each gets half of its game
    // time on the real clock.
    if (m_pace > 0) {
        const std::chrono::nanoseconds frame(static_cast<long>(Time::FIXED_STEP / m_pace * 1e9));
        std::this_thread::sleep_until(m_nextFrame);
        // After a slow frame the schedule starts again from now; otherwise a row of frames would
        // rush by to catch up.
        m_nextFrame = std::max(m_nextFrame + frame, std::chrono::steady_clock::now());
    }
    m_application.Step(Time::FIXED_STEP);
    if (m_recording) {
        // Takes just as much sound as the frame lasted, so the recording keeps in step with the
        // game.
        const std::vector<Vec2> more = World::Get<AudioOutput>().Record(static_cast<float>(Time::FIXED_STEP));
        m_heard.insert(m_heard.end(), more.begin(), more.end());
    }
}

// From here on, the game is heard as a sound card would hear it, frame by frame.
void Driver::StartRecording() {
    // The output is opened the first time only. A later call throws away what was heard and goes
    // on recording from there.
    if (!std::exchange(m_recording, true)) World::Get<AudioOutput>().Open(AudioOutput::Kind::Recording);
    m_heard.clear();
}

void Driver::Step(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) StepFrame();
}

bool Driver::StepUntil(double seconds, const std::function<bool()>& condition) {
    // The condition is checked before the first frame and after the last, so 3 frames mean up to 4
    // checks. With a time of zero it is still checked once.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        StepFrame();
    }
    return true;
}

void Driver::Quit() {
    // Both the "quit" command and the check at the end of Execute may lead here for the same line,
    // and the application must be closed just once.
    if (!std::exchange(m_hasQuit, true)) m_application.Close();
}

} // namespace vx::game
