#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace scoop {

// What the build system knows about this program.
struct BuildInfo {
    // "major.minor.patch".
    static std::string_view Version();
    // When the build was configured.
    static std::chrono::sys_seconds Time();
    /// The same in UTC as "1/2/2000 3:04:05 PM".
    static std::string BUILD_TIME();
};

}  // namespace scoop
