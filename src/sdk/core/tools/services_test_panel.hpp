#pragma once

#include <vector>

#include "sdk/core/player_pref.hpp"
#include "sdk/core/screens/kernel_views.hpp"

namespace scoop {
class Image;
}

namespace scoop::sdk {

class AdsManager;
class Dropdown;

// Tries the SDK's services by hand: every ad format, the remote defaults, the preferences, and a counter of coins that
// videos and purchases fill. Its template is "Sdk/ServicesTestPanel".
class ServicesTestPanel : public KernelLoadedView {
public:
    Ref<Text> textCoin, logText;
    // Each of showButtons opens the tab at its own position.
    std::vector<Ref<Node>> tabs;
    std::vector<Ref<Button>> showButtons;
    PlayerPrefInt coin{"coin"};
    Ref<Button> noAdsButton, watchAdsButton, btnShowInterstitial;
    Ref<Button> btnBannerShow, btnBannerHide, btnBannerSwitchNative, btnBannerSwitchAdaptive;
    Ref<Button> btnShowMrec, btnHideMrec, btnShowCollapsible, btnHideCollapsible, btnShowNativeAd, btnHideNativeAd;
    Ref<Button> btnDeleteAllPref, btnLogRemote;
    Ref<Dropdown> dropdownRemoteKey;
    Ref<Node> nativeAdView, clickableAd;
    Ref<Text> nativeAdText;
    Ref<Image> nativeAdIcon;

    void Start() override;

protected:
    void OnKernelLoaded() override;

private:
    void BindFullScreenAds();
    void BindBanners();
    void BindNativeAd();
    void ShowTab(std::size_t index);
    void LogRemoteDefault();
    void ShowCoins();
    void AddCoins();

    Ref<AdsManager> m_Ads;
};

}  // namespace scoop::sdk
