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

// The graphics libraries, separated by colons, that a program built with sanitizers preloads: loaded with the
// program, they are never unloaded, and what they hold never looks like a leak. Empty if they were not found.
const char* EarlyLibraries();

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
