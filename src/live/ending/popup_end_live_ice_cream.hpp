#pragma once

#include "live/ending/ice_cream_end_popup.hpp"

namespace scoop {

// The end of a cup, cone or roll live. The play is counted when it opens, before any claim.
class PopupEndLiveIceCream : public SingletonPopup<PopupEndLiveIceCream, IceCreamEndPopup> {
public:
    PopupEndLiveIceCream() { m_Terms.interstitialPlacement = "PopupEndLiveIceCream"; }

    static PopupEndLiveIceCream& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupEndLiveIceCream");
    }
    static Task<BaseRewardResponse> OpenAsync(const Picture& screenShot) { return getInstance().Open(screenShot); }

private:
    Task<BaseRewardResponse> Open(const Picture& screenShot);
    void OnClaimed() override;
};

}  // namespace scoop
