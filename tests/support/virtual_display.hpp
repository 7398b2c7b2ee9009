#pragma once

#include <sys/types.h>

#include <string>

namespace scoop {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // Standard output and standard error.
};

// Runs a shell command to its end.
CommandResult RunCommand(const std::string& command);

// An X server of the test's own, which DISPLAY names for as long as this exists.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t m_Server = 0;
};

}  // namespace scoop
