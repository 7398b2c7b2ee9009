/*
 * Runs shell commands and keeps an X server as a child process for tests that need a screen.
 * Constructing the display changes the environment of the whole process, so programs started
 * afterwards inherit it.
 */
#include "support/virtual_display.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace scoop {

const char* EarlyLibraries() { return SCOOP_EARLY_LIBRARIES; }

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* output = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!output) return result;
    for (int byte; (byte = std::fgetc(output)) != EOF;) result.output += static_cast<char>(byte);
    // The exit code stays -1 when the pipe cannot be opened or a signal ended the shell.
    if (const int status = pclose(output); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The server picks a free number, and writes it to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string descriptor = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", width, height);
    m_Server = fork();
    if (m_Server == 0) {
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-noreset", nullptr);
        _exit(127);
    }
    // While this end stays open here, the read below would wait forever if the server failed to
    // start. Closed, the pipe ends, the number stays empty and the constructor throws.
    close(ends[1]);
    std::string number;
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
}

}  // namespace scoop
