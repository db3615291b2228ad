/*
 * Binds the players' options directly to the fields of Options, so an option that is not given
 * leaves its field's default, and turns the parser's exceptions into an exit code.
 */
#include "game/Options.h"

#include "engine/base/Log.h"
#include "game/Application.h"

#include <CLI/CLI.hpp>

namespace vx::game {

std::optional<int> ParseCommandLine(CLI::App& commandLine, Options& options, int argc, char** argv) {
    commandLine.set_version_flag("--version", fmt::format("{} {}", Application::TITLE, Application::Version()));
    commandLine.add_option("--data-dir", options.dataFolder, "The folder that holds the profile")->type_name("DIR");
    commandLine.add_option("--port", options.port, "The UDP port to host games on")->check(CLI::Range(0, 65535));
    commandLine.add_option("--find-hosts", options.findHosts, "Look for games here instead of on the local network")
        ->delimiter(',')
        ->type_name("ADDR:PORT[,...]");
    // Requests such as --help also arrive as exceptions. CLI::Success derives from
    // CLI::ParseError, so it has to be caught first.
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& mistake) {
        LogError("{} (see --help)", mistake.what());
        return 2;
    }
}

} // namespace vx::game
