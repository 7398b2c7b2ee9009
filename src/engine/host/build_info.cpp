/*
 * Gives typed access to the version text and the Unix time in seconds that the build defines as
 * macros.
 */
#include "engine/host/build_info.hpp"

#include "engine/core/date_time.hpp"

namespace scoop {

std::string_view BuildInfo::Version() { return SCOOP_VERSION; }

std::chrono::sys_seconds BuildInfo::Time() { return std::chrono::sys_seconds(std::chrono::seconds(SCOOP_BUILD_TIME)); }

std::string BuildInfo::BUILD_TIME() {
    return DateTime::FromUnixSeconds(SCOOP_BUILD_TIME).ToString("M/d/yyyy h:mm:ss tt");
}

}  // namespace scoop
