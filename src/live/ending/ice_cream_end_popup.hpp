#pragma once

#include "live/ending/end_live_popup.hpp"

namespace scoop {

// The end of a live with home-made ice cream, alone or with a partner: a perfect topping raises the gold, and the
// stream's hearts and comments are shown.
class IceCreamEndPopup : public EndLivePopup {
public:
    // One of the two is shown at random.
    Ref<Node> m_BG, m_BG2;
    Ref<Text> txtHeart, txtCmt;

protected:
    IceCreamEndPopup();
    // In place of ShowReward.
    void ShowIceCreamReward(const std::string& playName, const Picture& screenShot);

private:
    float m_PerfectMultiplier;
};

}  // namespace scoop
