#pragma once

#include "live/ending/end_live_popup.hpp"

namespace scoop {

// The end of a supermarket live. Its claim also ends a new player's first journey, unless that goes on to lunch.
class PopupEndLiveSupermarket : public SingletonPopup<PopupEndLiveSupermarket, EndLivePopup> {
public:
    PopupEndLiveSupermarket();

    static PopupEndLiveSupermarket& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupEndLiveSupermarket");
    }
    static Task<BaseRewardResponse> OpenAsync(const Picture& screenShot) { return getInstance().Open(screenShot); }

private:
    Task<BaseRewardResponse> Open(const Picture& screenShot);
    void OnClaimed() override;
};

}  // namespace scoop
