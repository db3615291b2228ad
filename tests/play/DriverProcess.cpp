/*
 * Starts the driver as a child process and talks to it over two pipes, a line of text for each
 * command and a line of JSON for each answer. The constructor ties the pipes to the child's
 * standard input and output, sending and receiving use the parent's ends, and killing reaps the
 * child before closing them.
 */
#include "play/DriverProcess.h"

#include "engine/base/Log.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx::game {

std::filesystem::path ProgramPath(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

DriverProcess::DriverProcess(const std::filesystem::path& dataFolder, std::vector<std::string> arguments,
                             std::vector<std::string> launcher) {
    arguments.insert(arguments.begin(), {ProgramPath("vexhollow-drive"), "--data-dir", dataFolder});
    // Inserted last so that it comes first: a launcher of {a, b} gives a, b, the driver,
    // --data-dir, the folder, then the caller's arguments. posix_spawn does not search PATH, so
    // the first word must be a path.
    arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
    std::vector<char*> words;
    // These point into the strings, so `arguments` must not change from here until the spawn.
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int commands[2], answers[2];
    // Close-on-exec keeps these ends out of every driver started later, which would otherwise hold
    // this one's pipes open. The copies that dup2 makes for the child do not carry the flag.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) Fail("cannot make a pipe");
    posix_spawn_file_actions_t wiring;
    posix_spawn_file_actions_init(&wiring);
    posix_spawn_file_actions_adddup2(&wiring, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&wiring, answers[1], STDOUT_FILENO);
    const int failure = posix_spawn(&m_process, words[0], &wiring, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&wiring);
    close(commands[0]);
    // With this end still open here, Receive would wait forever on a dead driver instead of
    // meeting the end of the stream.
    close(answers[1]);
    if (failure != 0) Fail("cannot start {}", words[0]);
    m_commands = fdopen(commands[1], "w");
    m_answers = fdopen(answers[0], "r");
}

void DriverProcess::Send(std::string_view command) {
    fmt::print(m_commands, "{}\n", command);
    std::fflush(m_commands);
}

bool DriverProcess::HasAnswer(std::chrono::milliseconds wait) {
    pollfd answers{.fd = fileno(m_answers), .events = POLLIN};
    // A hang-up counts too, so a dead driver seems to have an answer, and Receive then fails.
    return poll(&answers, 1, static_cast<int>(wait.count())) > 0;
}

Node DriverProcess::Receive() {
    std::string line;
    for (int c = 0; (c = std::fgetc(m_answers)) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF) Fail("the driver has died");
    }
    return Node::Parse(line, "answer");
}

void DriverProcess::Kill() {
    if (!IsAlive()) return;
    kill(m_process, SIGKILL);
    // Zeroing the id makes a second Kill, such as the destructor's, return before it closes the
    // streams again.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    std::fclose(m_commands);
    std::fclose(m_answers);
}

} // namespace vx::game
