// Measures the game on this machine, and prints the figures as one JSON object.

#include "Brawl.h"
#include "PhysicsFloor.h"
#include "Timings.h"
#include "engine/render/Renderer.h"
#include "game/flow/GameService.h"
#include "game/flow/zones/ZoneService.h"

#include <sys/resource.h>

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

// The shots that are fired out of turn are made inside the measured time, as those of a real fight are.
Timings TimeFrames(const Brawl::Size& size) {
    Brawl brawl(size);
    Timings frames;
    for (int frame = 0; frame < 1200; ++frame) {
        frames.Measure([&] {
            brawl.KeepGoing();
            brawl.StepHost();
        });
    }
    return frames;
}

float LongestLoad() {
    Timings loads;
    for (const char* dungeon : DUNGEONS) {
        Veteran game(Display::None);
        loads.Measure([&] {
            game.driver.Execute(fmt::format("start {}", dungeon));
            if (!game.driver.StepUntil(5, [] { return GetService<ZoneService>().ActiveZone(); }))
                Fail("{} did not start", dungeon);
        });
    }
    return loads.Percentile(100);
}

float PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<float>(usage.ru_maxrss) / 1024;
}

float KilobytesPerSecondToAGuest() {
    constexpr float SECONDS = 30;
    Brawl brawl(CO_OP_FIGHT);
    const std::uint64_t before = brawl.BytesReceivedByAGuest();
    brawl.Play(SECONDS);
    return static_cast<float>(brawl.BytesReceivedByAGuest() - before) / 1000 / SECONDS;
}

// Draws a frame of every fight that the bot gets into, second by second. The time includes reading the picture back.
void MeasureDrawing(Json& figures) {
    Timings frames;
    FrameStatistics most;
    for (const char* dungeon : DUNGEONS) {
        Veteran game(Display::Offscreen);
        game.driver.Execute(fmt::format("start {}", dungeon));
        Renderer::Find()->Capture(); // the first frame compiles the shaders
        for (int second = 0; second < 120; ++second) {
            game.driver.Execute("autoplay 1");
            if (GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM).empty()) continue;
            frames.Measure([] { Renderer::Find()->Capture(); });
            most.drawCalls = std::max(most.drawCalls, World::Get<FrameStatistics>().drawCalls);
            most.triangles = std::max(most.triangles, World::Get<FrameStatistics>().triangles);
        }
    }
    figures.Set("draw_calls", most.drawCalls).Set("triangles", most.triangles).Set("render_ms", frames.Mean());
}

Json MeasureEverything() {
    Json figures = Json::Object();
    Timings frames = TimeFrames(STRESS);
    figures.Set("frame_ms", frames.Mean()).Set("frame_p99_ms", frames.Percentile(99));
    figures.Set("physics_floor_ms", PhysicsFloor(STRESS.enemies + 3, STRESS.liveShots));
    figures.Set("load_ms", LongestLoad());
    figures.Set("rss_mb", PeakMegabytes());
    figures.Set("frame_ms_4x", TimeFrames(STRESS_4X).Mean());
    figures.Set("net_kb_s", KilobytesPerSecondToAGuest());
    MeasureDrawing(figures);
    return figures;
}

} // namespace
} // namespace vx::bench

int main() {
    vx::Guarded("benchmark", [] { fmt::print("{}\n", vx::bench::MeasureEverything().Dump(true)); });
    return vx::LoggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
