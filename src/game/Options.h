#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vx::game {

enum class Display { Desktop, Offscreen, None };

// How one run of the game is set up.
struct Options {
    std::filesystem::path dataFolder; // empty: the desktop's usual place
    std::optional<int> port;
    std::vector<std::string> findHosts; // "address:port"; empty: ask the whole local network
    bool loopbackOnly = false;
    float lossPercent = 0;
    int delayMilliseconds = 0;

    Display display = Display::Desktop;
    Vec2 screenSize{540, 960};
    std::optional<std::uint64_t> seed;
    std::string firstScene = "Boot"; // empty: none
};

// Adds the options that players have to `commandLine`, and parses it. Returns the exit code when the program should end
// here, as after --help or a mistake.
std::optional<int> ParseCommandLine(CLI::App& commandLine, Options& options, int argc, char** argv);

} // namespace vx::game
