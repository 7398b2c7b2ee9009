#pragma once

#include <chrono>
#include <string_view>

namespace scoop {

// What the build system knows about this program.
struct BuildInfo {
    // "major.minor.patch".
    static std::string_view Version();
    // When the build was configured.
    static std::chrono::sys_seconds Time();
};

}  // namespace scoop
