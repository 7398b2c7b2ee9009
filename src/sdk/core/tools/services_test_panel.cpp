/*
 * Connects the test panel's buttons to the SDK's services. The work is split in two: Start binds
 * what concerns the coins, the remote keys and the tabs, and OnKernelLoaded resolves the ads
 * manager and binds what depends on it, the stored preferences and the store. Videos and purchases
 * both end in AddCoins, and the coin text follows the stored value through its change event. The
 * widget references must be filled before either method runs.
 */
#include "sdk/core/tools/services_test_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "platform/preferences.hpp"
#include "platform/store.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/testing_settings.hpp"
#include "sdk/core/tools/test_controls.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

constexpr int kCoinReward = 100;
constexpr const char* kCoinProduct = "1";
constexpr int kListedKeys = 10;

}  // namespace

void ServicesTestPanel::Start() {
    KernelLoadedView::Start();
    coin.OnChanged.Add(this, [this](int) { ShowCoins(); });
    // The event reports only later changes, so the value already stored is shown once here.
    ShowCoins();

    std::vector<std::string> keys;
    keys.reserve(kListedKeys);
    // Keys are listed by enum value from 0 to 9, so the choice follows the order in which
    // RemoteConfigKey declares them.
    for (int key = 0; key < kListedKeys; ++key) keys.push_back(EnumName(static_cast<RemoteConfigKey>(key)));
    dropdownRemoteKey->SetOptions(keys);
    btnLogRemote->onClick.Add(this, &ServicesTestPanel::LogRemoteDefault);
    for (std::size_t index = 0; index < showButtons.size(); ++index)
        showButtons[index]->onClick.Add(this, [this, index] { ShowTab(index); });
    noAdsButton->onClick.Add(this, [this] { m_Ads->EnableNoAds(); });
}

void ServicesTestPanel::OnKernelLoaded() {
    // Must precede the Bind calls: they use m_Ads at once, and some handlers are bound directly to
    // the object it points to.
    m_Ads = Kernel::Resolve<AdsManager>();
    BindFullScreenAds();
    BindBanners();
    BindNativeAd();
    btnDeleteAllPref->onClick.Add(this, [this] {
        platform::Prefs().DeleteAll();
        // This switch lives in memory and not in the preferences, so deleting them would leave it
        // as it was.
        TestingSettings::TurnOffBanner = false;
        // The deletion goes to the preferences directly and not through coin, so the text is
        // refreshed by hand.
        ShowCoins();
    });
    platform::Store().purchased.Add(this, [this](const std::string& productId) {
        // The event carries the identifier of the product bought, and others than the coin product
        // add nothing here.
        if (productId == kCoinProduct) AddCoins();
    });
}

void ServicesTestPanel::BindFullScreenAds() {
    // Sets the state for a video that is loaded already, while the callback below follows later
    // changes.
    watchAdsButton->SetInteractable(m_Ads->IsVideoAdsReady());
    m_Ads->AddOnVideoLoaded([this](bool loaded) { watchAdsButton->SetInteractable(loaded); }, this);
    watchAdsButton->onClick.Add(
        this, [this] { m_Ads->ShowVideoAds(Guard([this] { AddCoins(); }), KelvoLogVideoRewarded()); });
    btnShowInterstitial->onClick.Add(this, [this] {
        m_Ads->ShowInterstitial(KelvoLogCreator::CreateDefaultLogInterstitial("test"), false, false,
                                [] { Log::Info("Next game"); });
    });
}

void ServicesTestPanel::BindBanners() {
    btnBannerShow->onClick.Add(m_Ads.Get(), &AdsManager::ShowBanner);
    btnBannerHide->onClick.Add(m_Ads.Get(), &AdsManager::HideBanner);
    btnBannerSwitchNative->onClick.Add(this, [this] { m_Ads->SwitchBanner(true); });
    btnBannerSwitchAdaptive->onClick.Add(this, [this] { m_Ads->SwitchBanner(false); });
    btnShowMrec->onClick.Add(m_Ads.Get(), &AdsManager::ShowMrecBanner);
    btnHideMrec->onClick.Add(m_Ads.Get(), &AdsManager::HideMrecBanner);
    btnShowCollapsible->onClick.Add(m_Ads.Get(), &AdsManager::ShowCollapsibleBanner);
    btnHideCollapsible->onClick.Add(m_Ads.Get(), &AdsManager::HideCollapsibleBanner);
}

void ServicesTestPanel::BindNativeAd() {
    btnShowNativeAd->onClick.Add(this, [this] {
        // The ad is asked for only when one is ready. Otherwise the press does nothing and the
        // view stays as it was.
        INativeAd* ad = m_Ads->IsNativeAdReady() ? m_Ads->GetNativeAd() : nullptr;
        if (!ad) return;
        // The view is made active before the ad receives the text, icon and click area that lie in
        // it.
        nativeAdView->SetActive(true);
        ad->ShowNativeAds(*nativeAdText, *nativeAdIcon, *clickableAd);
    });
    btnHideNativeAd->onClick.Add(this, [this] {
        nativeAdView->SetActive(false);
        m_Ads->HideNativeAd();
    });
}

// Every tab is set, not just the chosen one, so exactly one stays open whatever was open before.
void ServicesTestPanel::ShowTab(std::size_t index) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) tabs[tab]->SetActive(tab == index);
}

void ServicesTestPanel::LogRemoteDefault() {
    const std::string& key = dropdownRemoteKey->Selected();
    // Current may give null, in which case no default is looked up.
    const auto* controller = SharedRemoteConfigController::Current();
    const BaseRemoteConfigDefault* entry = controller ? controller->GetDefault(key) : nullptr;
    // A key without a default clears the text, so the previous key's line does not linger. With
    // one, the line reads as the key, a colon and the default.
    logText->SetText(entry ? key + ": " + entry->GetDefaultString(true) : "");
    if (entry) UIDebugLog::Log(logText->GetText());
}

void ServicesTestPanel::ShowCoins() { textCoin->SetText(std::to_string(coin.Value())); }

// Starting from 250 this stores 350. The text is not touched here, as the handler bound in Start
// redraws it.
void ServicesTestPanel::AddCoins() { coin.SetValue(coin.Value() + kCoinReward); }

}  // namespace scoop::sdk
