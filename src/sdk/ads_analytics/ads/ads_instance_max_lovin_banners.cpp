// The mediation adapter: the banner and the medium rectangle.

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "platform/device.hpp"
#include "sdk/ads_analytics/ads/ads_instance_max_lovin.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::AdInfo;
using platform::AdPosition;
using platform::Ads;

// In density-independent units.
constexpr Vec2 kMrecSize{300, 250};
// Height that CreateMrec leaves free under the rectangle for the banner, in the units of
// kMrecSize.
constexpr float kPhoneBannerHeight = 50;
constexpr float kTabletBannerHeight = 90;
// The screen height for which mrecPosY is given.
constexpr float kReferenceHeight = 1920;

}  // namespace

// NotShowBanner is only logged here and does not stop the request. The view still loads,
// OnBannerLoaded then returns before showing it, and CheckShowBanner can show it once the flag is
// cleared.
void AdsInstanceMaxLovin::RequestBanner() {
    if (AdsManager::NotShowBanner) UIDebugLog::Log("AdsManager.NotShowBanner True");
    const std::string id = BannerId();
    if (id.empty() || !Initialized || AdsManager::NoAds()) return;
    // BannerId() is worked out at every use and may change between calls, so showing, hiding and
    // destroying go by the id the view was created with.
    m_LastBannerId = id;
    PostAdsState("banner", "request");
    Ads().CreateView(Format::Banner, id, AdPosition::BottomCenter);
    if (setBannerBgr) Ads().SetViewBackground(Format::Banner, id, kBlack);
    Subscribe(Format::Banner);
    SlotOf(Format::Banner).state = AdsState::Requesting;
}

void AdsInstanceMaxLovin::SubscribeBanner(platform::AdEvents& events) {
    events.loaded.Add(this, &AdsInstanceMaxLovin::OnBannerLoaded);
    // The state becomes Failed before Retry schedules the next request. CheckShowBanner also
    // requests on Failed, and does so at once, without waiting for that delay.
    events.loadFailed.Add(this, [this](const AdInfo&, const std::string& error) {
        SlotOf(Format::Banner).state = AdsState::Failed;
        Events().OnBannerShow(false);
        UIDebugLog::Log(fmt::format("HandleBannerAdFailedToLoad retryDelay-{} :{}", Retry(Format::Banner), error));
    });
    events.clicked.Add(this, [](const AdInfo&) { PostAdsState("banner", "clicked"); });
    events.revenuePaid.Add(this, [](const AdInfo&) { PostAdsState("banner", "paid"); });
}

// Every load passes through Loaded, even that of a banner already on screen. ShowBanner then sees
// a change of state and raises OnBannerShow(true) again.
void AdsInstanceMaxLovin::OnBannerLoaded(const AdInfo& ad) {
    UIDebugLog::Log("pelko Banner loaded" + ad.unitId);
    SlotOf(Format::Banner).state = AdsState::Loaded;
    if (AdsManager::NotShowBanner || AdsManager::NoAds()) return;
    PostAdsState("banner", "loaded");
    // Measured before ShowBanner, so that listeners of OnBannerShow(true) find the new height.
    AdsManager::BannerHeight = Ads().ViewLayout(Format::Banner, ad.unitId).Height();
    Log::Info("quov: Ads banner heigh {}", AdsManager::BannerHeight);
    if (AdsManager::showBannerOnLoad)
        ShowBanner();
    else
        HideBanner();
}

// Until RequestBanner has recorded an id this returns early and leaves showBannerOnLoad as it was.
void AdsInstanceMaxLovin::ShowBanner() {
    if (m_LastBannerId.empty()) return;
    AdsManager::showBannerOnLoad = true;
    PostAdsState("banner", "show");
    Ads().ShowView(Format::Banner, m_LastBannerId);
    // The event marks a change into Showing. A second call in a row shows the view and posts
    // "show" again, but raises nothing.
    if (std::exchange(SlotOf(Format::Banner).state, AdsState::Showing) != AdsState::Showing)
        Events().OnBannerShow(true);
}

void AdsInstanceMaxLovin::HideBanner() {
    // Cleared even when there is no view yet, so a banner still loading is hidden by
    // OnBannerLoaded when it arrives.
    AdsManager::showBannerOnLoad = false;
    if (!m_LastBannerId.empty()) {
        PostAdsState("banner", "hide");
        Ads().HideView(Format::Banner, m_LastBannerId);
    }
    if (std::exchange(SlotOf(Format::Banner).state, AdsState::Hidden) != AdsState::Hidden) Events().OnBannerShow(false);
}

void AdsInstanceMaxLovin::DestroyBanner() {
    if (!m_LastBannerId.empty()) Ads().DestroyView(Format::Banner, m_LastBannerId);
    // Failed makes the next CheckShowBanner request a new banner.
    SlotOf(Format::Banner).state = AdsState::Failed;
    Events().OnBannerShow(false);
    DestroyMrecBanner();
}

// Moves each view on according to its state. A banner that is Requesting, Showing or Hidden is
// left alone, so one hidden on purpose does not come back through this call.
void AdsInstanceMaxLovin::CheckShowBanner() {
    const AdsState banner = StateOf(Format::Banner);
    UIDebugLog::Log("AdsInstanceMaxLovin.CheckShowBanner()" + EnumName(banner));
    if (banner == AdsState::NotStart || banner == AdsState::Failed) {
        RequestBanner();
    } else if (banner == AdsState::Loaded && !AdsManager::NotShowBanner) {
        ShowBanner();
        Events().OnBannerShow(true);
    }
    const AdsState mrec = StateOf(Format::Mrec);
    if (mrec == AdsState::NotStart || mrec == AdsState::Failed || mrec == AdsState::Closed) RequestMrecBanner();
}

void AdsInstanceMaxLovin::HandleBannerAdOpened() {
    AdsManager::BannerOpened = true;
    Events().OnBannerShow(false);
    UIDebugLog::Log("HandleBannerAdOpened event received");
}

// Destroying comes first because RequestBanner overwrites m_LastBannerId, by which the old view is
// found. The rectangle goes too, and returns only with a later CheckShowBanner.
void AdsInstanceMaxLovin::HandleBannerAdClosed() {
    DestroyBanner();
    RequestBanner();
    Events().OnBannerShow(false);
    UIDebugLog::Log("HandleBannerAdClosed event received", false, LogType::Ads);
    After(Seconds(5), [] { AdsManager::BannerOpened = false; });
}

void AdsInstanceMaxLovin::RequestMrecBanner() {
    const std::string id = MRECBannerId();
    if (!LoadMrec() || id.empty()) return;
    UIDebugLog::Log("RequestMrecBanner");
    if (!Initialized || AdsManager::NoAds()) return;
    // The handlers are in place before the view is created, so its first load is not missed.
    Subscribe(Format::Mrec);
    CreateMrec(id);
    SlotOf(Format::Mrec).state = AdsState::Requesting;
}

void AdsInstanceMaxLovin::CreateMrec(const std::string& unitId) const {
    if (mrecPos == AdPosition::BottomCenter && mrecPosY != 0) {
        // Space left over beside and above the rectangle. A safe area of 1080 x 2100 at density 3
        // is 360 x 700, which leaves 60 x 450, so x becomes 30. On a phone with a screen height of
        // 2400 and mrecPosY 16, the lift is 50 + 20 = 70 and y becomes 380; the rectangle then
        // ends at 630, 70 above the bottom.
        const Vec2 room = platform::Device().SafeArea().Size() / Ads().ScreenDensity() - kMrecSize;
        const float lift = (Ads().IsTablet() ? kTabletBannerHeight : kPhoneBannerHeight) +
                           mrecPosY * Screen::Size().y / kReferenceHeight;
        Ads().CreateViewAt(Format::Mrec, unitId, room.x / 2, room.y - lift);
    } else if (mrecPosX != 0 || mrecPosY != 0) {
        // BottomCenter with only mrecPosX set lands here as well, since the lift needs a non-zero
        // mrecPosY.
        Ads().CreateViewAt(Format::Mrec, unitId, mrecPosX, mrecPosY);
    } else {
        Ads().CreateView(Format::Mrec, unitId, mrecPos);
    }
}

void AdsInstanceMaxLovin::SubscribeMrec(platform::AdEvents& events) {
    // Unlike the banner, a loaded rectangle is not shown from here; it waits for ShowMrecBanner.
    events.loaded.Add(this, [this](const AdInfo&) {
        Log::Info("OnMrecBannerAdLoadedEvent");
        SlotOf(Format::Mrec).state = AdsState::Loaded;
    });
    events.loadFailed.Add(this, [](const AdInfo&, const std::string& error) {
        Log::Info("OnMrecBannerAdLoadFailedEvent");
        Log::Info("MrecFailed : {}", error);
    });
    events.clicked.Add(this, [](const AdInfo&) { Log::Info("OnMrecBannerAdClickedEvent"); });
}

// Hidden counts because the view still exists and can be shown again without a new load.
bool AdsInstanceMaxLovin::IsMrecBannerReady() const {
    return StateOf(Format::Mrec) == AdsState::Loaded || StateOf(Format::Mrec) == AdsState::Hidden;
}

// A call that comes before the rectangle is ready is dropped, not remembered, so the caller has to
// ask again.
void AdsInstanceMaxLovin::ShowMrecBanner() {
    UIDebugLog::Log("ShowMrecBanner " + EnumName(StateOf(Format::Mrec)));
    if (!IsMrecBannerReady()) return;
    Ads().ShowView(Format::Mrec, MRECBannerId());
    SlotOf(Format::Mrec).state = AdsState::Showing;
}

void AdsInstanceMaxLovin::HideMrecBanner() {
    Ads().HideView(Format::Mrec, MRECBannerId());
    // A hidden rectangle counts as ready, so one that has not loaded keeps its state.
    if (IsMrecBannerReady() || IsShowing(Format::Mrec)) SlotOf(Format::Mrec).state = AdsState::Hidden;
}

void AdsInstanceMaxLovin::DestroyMrecBanner() {
    // NotStart lets the next CheckShowBanner create the rectangle afresh.
    SlotOf(Format::Mrec).state = AdsState::NotStart;
    Events().OnBannerShow(false);
    if (const std::string id = MRECBannerId(); !id.empty()) Ads().DestroyView(Format::Mrec, id);
}

}  // namespace scoop::sdk
