#include "engine/host/build_info.hpp"

namespace scoop {

std::string_view BuildInfo::Version() { return SCOOP_VERSION; }

std::chrono::sys_seconds BuildInfo::Time() { return std::chrono::sys_seconds(std::chrono::seconds(SCOOP_BUILD_TIME)); }

}  // namespace scoop
