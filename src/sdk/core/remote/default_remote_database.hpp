#pragma once

#include <memory>
#include <vector>

#include "sdk/core/remote/player_pref_remote.hpp"
#include "sdk/core/remote/remote_config_default.hpp"

namespace scoop::sdk {

// The counts at which the milestone events are sent.
struct FireBaseDefaultSetting {
    PlayerPrefRemoteArrayInt LogLevelStart{"log_level_start_array", {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
    PlayerPrefRemoteArrayInt LogInterstitialAdsStart{"log_interstitial_ads_start_array", LogLevelStart.value};
    PlayerPrefRemoteArrayInt LogPaidAd{"log_paid_ad_array", std::vector{0}};
    RECORD_FIELDS(LogLevelStart, LogInterstitialAdsStart, LogPaidAd)
};

// The SDK's own remote defaults, and the keys that hold tables by level.
struct DefaultRemoteDatabase {
    FireBaseDefaultSetting setting;
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    std::vector<RemoteConfigKey> listIntCollectionKeys;
    std::vector<RemoteConfigKey> listStringCollectionKeys;
    std::shared_ptr<const DefaultRemoteDatabase> other;
    RECORD_FIELDS(setting, defaultConfigs, listIntCollectionKeys, listStringCollectionKeys)

    // Appends those of the other database's defaults whose keys are missing here.
    void Copy();
    // Logs the paid-ad milestones.
    void Log() const;
};

}  // namespace scoop::sdk
