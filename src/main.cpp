/*
 * Parses the command line and runs the game in real time until the device asks to quit or a signal
 * arrives. An exception from the game is logged and becomes a failing exit code.
 */
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "game/Application.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

namespace {

using namespace vx;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// A signal handler may do very little, so it just sets this flag and the loop looks at it once a
// frame.
volatile std::sig_atomic_t terminated = 0;

void Play(const game::Options& options) {
    game::Application application(options);
    const Device& device = Device::Current();
    auto previous = Clock::now();
    while (!device.quitRequested && !terminated) {
        const auto now = Clock::now();
        application.Step(Duration(now - previous).count());
        previous = now;
        // Counts from the start of the frame, so the work is part of it: at a limit of 60, a frame
        // that took 5 ms sleeps about 11.7 ms. A late frame does not sleep.
        if (device.frameRateLimit > 0) std::this_thread::sleep_until(now + Duration(1.0 / device.frameRateLimit));
    }
    application.Close();
}

} // namespace

int main(int argc, char** argv) {
    game::Options options;
    CLI::App commandLine("A top-down co-op dungeon shooter.");
    // Tests whether there is a code, not its value, so an exit code of 0 ends the program here
    // too.
    if (const auto exitCode = game::ParseCommandLine(commandLine, options, argc, argv)) return *exitCode;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { terminated = 1; });
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
