#pragma once

#include "live/ending/end_live_popup.hpp"

namespace scoop {

// The end of a lunch live. The play counts as soon as it shows; its claim ends a new player's first journey.
class PopupEndLiveLunch : public SingletonPopup<PopupEndLiveLunch, EndLivePopup> {
public:
    PopupEndLiveLunch();

    static PopupEndLiveLunch& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupEndLiveLunch");
    }
    static Task<BaseRewardResponse> OpenAsync(const Picture& screenShot) { return getInstance().Open(screenShot); }

private:
    Task<BaseRewardResponse> Open(const Picture& screenShot);
    std::string FollowerText() const override;
    void OnClaimed() override;
};

}  // namespace scoop
