#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/remote/remote_config_key.hpp"

namespace scoop::sdk {

// Typed reads of the remote configuration, which work with no kernel too. A read answers the remote value once a fetch
// has ended and that value is not empty; else the registered default, or the copy that an earlier fetch stored for it;
// else, by text only, a stored copy alone; else the caller's default.
//
// A remote text of the wrong kind throws DataError
// when read by text; read by member, it is logged and passed over, so that it cannot break the SDK's own flows.
class RemoteConfigHelper {
public:
    static double GetValueDouble(RemoteConfigKey key);
    // Ignores remote values after a failed fetch.
    static std::string GetValueString(RemoteConfigKey key, bool log = true);
    static bool GetValueBoolean(RemoteConfigKey key, bool defaultValue = false);
    static std::int64_t GetValueInt(RemoteConfigKey key, std::int64_t defaultValue = 0);

    static double GetValueDouble(const std::string& key);
    static std::string GetValueString(const std::string& key);
    // Knows only the remote value and the caller's default.
    static bool GetValueBoolean(const std::string& key, bool defaultValue = false);
    static std::int64_t GetValueInt(const std::string& key, int defaultValue = 0);
    static bool HasKey(const std::string& key);
};

}  // namespace scoop::sdk
