/*
 * Lets the ad service run without a real network: each setup marks its adapter ready and calls
 * CheckInitialized, and a video is answered through the shared events.
 */
#include "sdk/ads_analytics/ads/stand_in_adapters.hpp"

#include "engine/core/log.hpp"
#include "platform/settings.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

AdsInstanceAdmob::AdsInstanceAdmob() : testDeviceIds(platform::Settings().adTestDeviceIds) {}

void AdsInstanceAdmob::SetupAction(int index, AdapterEvents& events, bool bannerShow) {
    AdsInstance::SetupAction(index, events, bannerShow);
    LoadVideoAds();
    ConsentReady = Initialized = true;
    CheckInitialized();
}

void AdsInstanceAdmob::ShowVideoAds() {
    // The reward goes first, so that AdsManager has already answered the request when the end
    // arrives and starts no wait for a late reward.
    Events().VideoRewarded();
    Log::Info("Dummy : ShowVideoAds");
    Events().VideoEnded();
}

AdsInstanceIronSource::AdsInstanceIronSource() : sdkKey(platform::Settings().adSecondNetworkKey) {}

void AdsInstanceIronSource::SetupAction(int index, AdapterEvents& events, bool bannerShow) {
    ConsentReady = Initialized = true;
    AdsInstance::SetupAction(index, events, bannerShow);
    CheckInitialized();
}

bool AdsInstanceIronSource::IsRemoteActive() const {
    return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "iron_source";
}

}  // namespace scoop::sdk
