#pragma once

#include "live/ending/ice_cream_end_popup.hpp"

namespace scoop {

// The end of a shared live. The collaboration is counted when it opens, before any claim.
class PopupEndLiveCollab : public SingletonPopup<PopupEndLiveCollab, IceCreamEndPopup> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Collaboration/PopupEndLiveCollab";

    PopupEndLiveCollab();

    static PopupEndLiveCollab& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    static Task<BaseRewardResponse> OpenAsync(const Picture& screenShot) { return getInstance().Open(screenShot); }

private:
    Task<BaseRewardResponse> Open(const Picture& screenShot);
    void OnClaimed() override;
};

}  // namespace scoop
