#pragma once

#include "engine/base/Json.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/types.h>

namespace vx::game {

// The driver as a process of its own, which can be killed.
class DriverProcess {
public:
    // `launcher` comes before the program, as a command that runs it (to change its user, say).
    DriverProcess(const std::filesystem::path& dataFolder, std::vector<std::string> arguments,
                  std::vector<std::string> launcher = {});
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess() { Kill(); }

    // Sending and receiving are apart so that several peers can be busy at once.
    void Send(std::string_view command);
    // Whether the answer to the command sent last has come, waiting for it no longer than that. One command at a time
    // is outstanding, so nothing is left in the stream's buffer between answers.
    bool HasAnswer(std::chrono::milliseconds wait = {});
    Node Receive();
    Node Ask(std::string_view command) {
        Send(command);
        return Receive();
    }
    void Kill();
    bool IsAlive() const { return m_process != 0; }

private:
    pid_t m_process = 0;
    std::FILE* m_commands = nullptr;
    std::FILE* m_answers = nullptr;
};

std::filesystem::path ProgramPath(std::string_view name);

} // namespace vx::game
