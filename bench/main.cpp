// Measures the game on this machine, and prints the figures as one JSON object.

#include "Brawl.h"
#include "PhysicsFloor.h"
#include "RenderFloor.h"
#include "Timings.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneService.h"
#include "support/ResidentMemory.h"

#include <GLES3/gl3.h>
#include <ranges>
#include <valgrind/callgrind.h>

namespace vx::bench {
namespace {

using namespace game;

constexpr Brawl::Size STRESS{.side = 36, .enemies = 40, .liveShots = 300};
constexpr Brawl::Size STRESS_4X{.side = 72, .enemies = 160, .liveShots = 1200};
constexpr Brawl::Size CO_OP_FIGHT{.side = 16, .enemies = 8, .liveShots = 0, .guests = 2};
constexpr std::array DUNGEONS{"LinearDungeon", "DefaultGameMode", "OutrunGameMode"};

// A game of its own, on a profile that is half way up.
struct Veteran {
    explicit Veteran(Display display)
        : driver({.dataFolder = data.Path(), .loopbackOnly = true, .display = display, .seed = 1, .firstScene = ""}) {
        driver.Execute("veteran 0.5");
    }

    TemporaryFolder data;
    Driver driver;
};

// The shots that are fired out of turn are made inside the measured time, as those of a real fight are; healing and
// counting the shots are the benchmark's own business, and stay outside it. After each frame the floor follows the
// game's colliders and steps them on its own.
struct FrameFigures {
    Timings frames;
    PhysicsFloor::Figures floor;
};

FrameFigures TimeFrames(const Brawl::Size& size) {
    Brawl brawl(size);
    PhysicsFloor floor;
    Timings frames;
    for (int frame = 0; frame < 1200; ++frame) {
        const int missing = brawl.Upkeep();
        frames.Measure([&] {
            brawl.Fire(missing);
            brawl.StepHost();
        });
        floor.Step();
    }
    return {std::move(frames), floor.Measured()};
}

void SetFloor(Json& figures, const std::string& suffix, const PhysicsFloor::Figures& floor) {
    figures.Set(fmt::format("physics_floor{}_ms", suffix), floor.stepMs)
        .Set(fmt::format("physics_floor_pairs{}", suffix), floor.pairs)
        .Set(fmt::format("physics_floor_manifolds{}", suffix), floor.manifolds)
        .Set(fmt::format("physics_game_contacts{}", suffix), floor.gameContacts);
}

// The longest load of a dungeon, and how much of that load went on synthesising sounds.
void MeasureLoads(Json& figures) {
    float longest = 0, synthesising = 0;
    for (const char* dungeon : DUNGEONS) {
        Veteran game(Display::None);
        const double synthesisBefore = AudioClip::SynthesisMilliseconds();
        Timings load;
        load.Measure([&] {
            game.driver.Execute(fmt::format("start {}", dungeon));
            if (!game.driver.StepUntil(5, [] { return GetService<ZoneService>().ActiveZone(); }))
                Fail("{} did not start", dungeon);
        });
        if (load.Mean() < longest) continue;
        longest = load.Mean();
        synthesising = static_cast<float>(AudioClip::SynthesisMilliseconds() - synthesisBefore);
    }
    figures.Set("load_ms", longest).Set("load_audio_ms", synthesising);
}

// Plays each dungeon for a few seconds and quits it, round after round in one game, and returns how much more memory is
// held after the last of ten rounds than after the first of them. One round goes before them uncounted: in the second
// round of a game the heap first writes to some 0.3 to 0.5 MB of the pages it already holds, and holds no more pages
// after it than before, so that counted, a game that kept nothing looked like one keeping 50 kB in every round.
float MemoryGrowth() {
    constexpr int ROUNDS = 10;
    Veteran game(Display::None);
    float afterFirstRound = 0;
    for (int round = -1; round < ROUNDS; ++round) {
        for (const char* dungeon : DUNGEONS) {
            game.driver.Execute(fmt::format("start {}", dungeon));
            game.driver.Execute("autoplay 3");
            GetService<GameService>().QuitGame();
            if (!game.driver.StepUntil(10, [] { return Scenes::Current() == "Home"; })) Fail("{} did not end", dungeon);
        }
        if (round == 0) afterFirstRound = ResidentMegabytes();
    }
    return ResidentMegabytes() - afterFirstRound;
}

float KilobytesPerSecondToAGuest() {
    constexpr float SECONDS = 30;
    Brawl brawl(CO_OP_FIGHT);
    const std::uint64_t before = brawl.BytesReceivedByAGuest();
    brawl.Play(SECONDS);
    return static_cast<float>(brawl.BytesReceivedByAGuest() - before) / 1000 / SECONDS;
}

// In the first fights of each dungeon, draws frames one after another, then as many with the floor, each floor frame
// with the triangles and draw calls of a frame of the game. The times include reading the picture back.
void MeasureDrawing(Json& figures) {
    constexpr int FIGHTS = 4, FRAMES_IN_A_FIGHT = 30;
    Timings frames, floorFrames;
    FrameStatistics most;
    for (const char* dungeon : DUNGEONS) {
        Veteran game(Display::Offscreen);
        game.driver.Execute(fmt::format("start {}", dungeon));
        Renderer::Find()->Capture(); // the first frame compiles the shaders
        std::vector<FrameStatistics> drawn;
        for (int second = 0; second < 120 && drawn.size() < FIGHTS * FRAMES_IN_A_FIGHT; ++second) {
            game.driver.Execute("autoplay 1");
            if (GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM).empty()) continue;
            for (int frame = 0; frame < FRAMES_IN_A_FIGHT; ++frame) {
                game.driver.StepFrame();
                frames.Measure([] { Renderer::Find()->Capture(); });
                drawn.push_back(World::Get<FrameStatistics>());
            }
        }
        RenderFloor floor(glm::ivec2(Device::Current().screenSize), Quality::Current().samples);
        for (const FrameStatistics& frame : drawn) {
            most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
            most.triangles = std::max(most.triangles, frame.triangles);
            floor.DrawFrame(frame.drawCalls, frame.triangles); // as in the game, the frame before was much the same
            floorFrames.Measure([&] { floor.DrawFrame(frame.drawCalls, frame.triangles); });
        }
    }
    figures.Set("draw_calls", most.drawCalls).Set("triangles", most.triangles);
    figures.Set("render_ms", frames.Mean()).Set("render_floor_ms", floorFrames.Mean());
}

// Times every frame of the world, from its input to the end of its drawing: the software renderer works behind the
// calls, so the frame waits for it, as a screen would.
class FrameClock : public Tracked {
public:
    FrameClock() {
        World::On(Phase::Input).Add(this, [this] { m_start = std::chrono::steady_clock::now(); });
        World::On(Phase::FrameEnd).Add(this, [this] {
            glFinish();
            m_frames.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - m_start));
        });
    }
    const std::vector<std::chrono::duration<float, std::milli>>& Frames() const { return m_frames; }

private:
    std::chrono::steady_clock::time_point m_start;
    std::vector<std::chrono::duration<float, std::milli>> m_frames;
};

// The bot plays each dungeon for 30 s of game time, and every frame is drawn, as on a phone. The first drawn frame
// stands apart (first_frame_ms); the longest of the others is the hitch that a player feels.
void MeasureHitches(Json& figures) {
    constexpr std::size_t FRAMES = 30 * 60;
    float first = 0, longest = 0;
    for (const char* dungeon : DUNGEONS) {
        Veteran game(Display::Offscreen);
        game.driver.Execute(fmt::format("start {}", dungeon));
        Renderer::Find()->SetDrawingEveryFrame(true);
        const FrameClock clock;
        while (clock.Frames().size() < FRAMES && Scenes::Current() == dungeon) game.driver.Execute("autoplay 0.05");
        Renderer::Find()->SetDrawingEveryFrame(false);
        if (clock.Frames().size() < 2) Fail("{} drew no frames", dungeon);
        first = std::max(first, clock.Frames().front().count());
        longest = std::max(longest, std::ranges::max(clock.Frames() | std::views::drop(1)).count());
    }
    figures.Set("first_frame_ms", first).Set("hitch_ms", longest);
}

// Only plays frames of the stress room, for counting instructions under callgrind started with --instr-atstart=no:
// either those frames as they are timed, and not the loading, the fight's first seconds or the benchmark's upkeep, or
// only the floor's steps beside them.
enum class Counted { Frames, PhysicsFloor };

void PlayCountedFrames(int frames, const Brawl::Size& size, Counted counted) {
    Brawl brawl(size);
    std::optional<PhysicsFloor> floor;
    if (counted == Counted::PhysicsFloor) floor.emplace(); // which counts its own steps
    for (int frame = 0; frame < frames; ++frame) {
        const int missing = brawl.Upkeep();
        if (!floor) CALLGRIND_START_INSTRUMENTATION;
        brawl.Fire(missing);
        brawl.StepHost();
        if (!floor) CALLGRIND_STOP_INSTRUMENTATION;
        if (floor) floor->Step();
    }
}

void MeasureFrames(Json& figures) {
    FrameFigures stress = TimeFrames(STRESS);
    figures.Set("frame_ms", stress.frames.Mean()).Set("frame_p99_ms", stress.frames.Percentile(99));
    SetFloor(figures, "", stress.floor);
    const FrameFigures stress4x = TimeFrames(STRESS_4X);
    figures.Set("frame_ms_4x", stress4x.frames.Mean());
    SetFloor(figures, "_4x", stress4x.floor);
}

Json MeasureEverything() {
    Json figures = Json::Object();
    MeasureFrames(figures);
    MeasureLoads(figures);
    figures.Set("net_kb_s", KilobytesPerSecondToAGuest());
    figures.Set("rss_growth_mb", MemoryGrowth());
    // At the end of everything that runs headless: the software renderer keeps much of its own afterwards.
    figures.Set("rss_mb", ResidentMegabytes());
    MeasureDrawing(figures);
    MeasureHitches(figures);
    return figures;
}

// The parts that can be measured alone, each setting only its own figures.
const std::map<std::string_view, void (*)(Json&)> PARTS{
    {"drawing", MeasureDrawing},
    {"frames", MeasureFrames},
    {"hitches", MeasureHitches},
    {"loads", MeasureLoads},
    {"memory", [](Json& figures) { figures.Set("rss_growth_mb", MemoryGrowth()); }}};

} // namespace
} // namespace vx::bench

// With no arguments, measures everything; with `drawing`, `frames`, `hitches`, `loads` or `memory` only that part: the
// drawing, the stress rooms' frames beside their physics floors, the frames of play in each dungeon, the loads of the
// dungeons, or the memory held over rounds of play. `vexhollow-bench FRAMES 1|4 [floor]` plays that many frames of the
// stress room at 1 x or 4 x, counting them or the physics floor's steps, for bench/instructions.
int main(int argc, char** argv) {
    using namespace vx::bench;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool floor = arguments.size() == 3 && arguments[2] == "floor";
    if ((arguments.size() == 2 || floor) && (arguments[1] == "1" || arguments[1] == "4")) {
        const int frames = std::stoi(std::string(arguments[0]));
        vx::Guarded("benchmark", [&] {
            PlayCountedFrames(frames, arguments[1] == "1" ? STRESS : STRESS_4X,
                              floor ? Counted::PhysicsFloor : Counted::Frames);
        });
    } else if (arguments.empty()) {
        vx::Guarded("benchmark", [] { fmt::print("{}\n", MeasureEverything().Dump(true)); });
    } else if (arguments.size() == 1 && PARTS.contains(arguments[0])) {
        vx::Guarded("benchmark", [&] {
            vx::Json figures = vx::Json::Object();
            PARTS.at(arguments[0])(figures);
            fmt::print("{}\n", figures.Dump(true));
        });
    } else {
        fmt::print(stderr,
                   "usage: vexhollow-bench [drawing | frames | hitches | loads | memory | FRAMES 1|4 [floor]]\n");
        return EXIT_FAILURE;
    }
    return vx::LoggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
