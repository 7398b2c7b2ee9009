#pragma once

#include <string>

#include "platform/local/local_services.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"

namespace scoop {

// Puts a remote value in force as if a fetch had brought it, with or without a kernel.
inline void SetRemoteValue(const std::string& key, const std::string& text) {
    platform::Local().remoteConfig.Set(key, text);
    sdk::SharedRemoteConfigController::FetchStatus = sdk::ConfigFetchStatus::Fetched;
}

}  // namespace scoop
