/*
 * Holds the behaviour that ad adapters share. `SetupAction` ties an adapter to the service's
 * events, through which `CheckInitialized` later reports its index. The remaining methods read the
 * remote switches for formats, swap the plain banner with the native one, and stop and restart the
 * game clock around an ad.
 */
#include "sdk/ads_analytics/ads/ads_instance.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

std::string AdsInstance::GetLast(const std::string& source, std::size_t tailLength) {
    return source.size() < tailLength ? "" : source.substr(source.size() - tailLength);
}

void AdsInstance::SetupAction(int index, AdapterEvents& events, bool bannerShow) {
    m_Index = index;
    m_Events = events;
    showBanner = bannerShow;
}

void AdsInstance::CheckInitialized() {
    // Nothing here remembers an earlier report, so the caller must see to it that it gets here
    // only once with both flags set.
    if (Initialized && ConsentReady) Events().InitializedEvent(m_Index);
}

bool AdsInstance::LoadNative() const { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads); }

bool AdsInstance::LoadMrec() const { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_mrec_ads); }

bool AdsInstance::LoadCollapsible() const {
    return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_collapsible_ads);
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
    // Refuses a native banner that is not ready, which leaves the plain one on the screen. The
    // plain one counts as current at first.
    if (toNative == m_IsNative || (toNative && !IsNativeReady())) return false;
    m_IsNative = toNative;
    if (toNative) {
        // The old banner is hidden before the new one is shown, so the two do not overlap.
        HideBanner();
        ShowNativeBanner();
    } else {
        HideNativeBanner();
        ShowBanner();
    }
    return true;
}

void AdsInstance::OnAdsShowed() { Time::SetScale(0); }

void AdsInstance::OnAdsClosed() {
    // Sets the scale to 1, whatever it was before the ad.
    Time::SetScale(1);
    // Needs the `AdsManager` on the adapter's own node.
    GetNode().Require<AdsManager>().StartCallbackInter();
}

void AdsInstance::ResetTimeShowOnFocusInter() { GetNode().Require<AdsManager>().ResetTimeShowOnFocusInter(); }

}  // namespace scoop::sdk
