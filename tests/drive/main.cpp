/*
 * Turns the command line into options, then runs a driver that takes one command per input line
 * and prints one answer for each, until it has quit or the input ends.
 */
#include "drive/Driver.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace vx::game;

    Options options = Driver::DefaultOptions();
    bool render = false;
    double pace = 0;
    std::array size{options.screenSize.x, options.screenSize.y};
    CLI::App commandLine("Plays the game by commands on standard input, and answers each with a line of JSON.");
    commandLine.add_option("--seed", options.seed, "The seed of the random generator");
    commandLine.add_option("--scene", options.firstScene, "The first scene");
    commandLine.add_flag("--render", render, "Draw offscreen, for screenshots");
    commandLine.add_option("--size", size, "The screen's size in pixels")->delimiter('x')->check(CLI::Range(16, 4096));
    // Without the flag the pace stays 0; the bare flag gives 1.
    commandLine.add_flag("--realtime{1}", pace,
                         "Keep pace with the clock, as several peers must; =N runs N times as fast");
    commandLine.add_option("--loss", options.lossPercent, "Percent of packets to lose")->check(CLI::Range(0, 100));
    commandLine.add_option("--delay", options.delayMilliseconds, "Milliseconds to delay packets by");
    if (const auto exitCode = ParseCommandLine(commandLine, options, argc, argv)) return *exitCode;
    // The parser fills the array, not the options, so this copy has to follow parsing and precede
    // the driver.
    options.screenSize = {size[0], size[1]};
    if (render) options.display = Display::Offscreen;

    try {
        Driver driver(options, pace);
        // HasQuit comes first, so that after a quitting command the loop does not wait for another
        // line.
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            // A blank line gets no answer. The flush lets a caller on a pipe read each answer
            // before sending its next command.
            if (!line.empty()) std::cout << driver.Execute(line).Dump() << std::endl;
        }
        driver.Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        vx::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
