#include "services/ads/my_test_ad.hpp"

#include <utility>

#include "engine/render/text.hpp"

namespace scoop {

void MyTestAd::SetAdID(const std::string& adID) {
    m_AdID = adID;
    m_LbAdID->SetText("Ad ID: " + adID);
}

void MyTestAd_Banner::Show(const std::string& adID) {
    Show();
    SetAdID(adID);
}

void MyTestAd_FullScreen::Show() {
    MyTestAd::Show();
    m_BtnClose->SetActive(false);
    // Drops the wait of an earlier showing, which could otherwise bring the close button up too
    // soon in this one.
    StopAllRoutines();
    After(RealSeconds(SecondsToClose()), [this] { m_BtnClose->SetActive(true); });
}

void MyTestAd_FullScreen::Show(const std::string& adID, std::function<void(bool)> callback) {
    Show();
    m_Callback = std::move(callback);
    SetAdID(adID);
}

void MyTestAd_FullScreen::Hide() {
    MyTestAd::Hide();
    Answer(true);
}

void MyTestAd_FullScreen::Answer(bool watched) {
    // The member is emptied before the call, so a callback that shows the screen again can store a
    // new one, and a second answer does nothing.
    if (const auto callback = std::exchange(m_Callback, nullptr)) callback(watched);
}

void MyTestAd_RewardedVideo::OnClickClaimReward() {
    Hide();
    Answer(true);
}

void MyTestAd_RewardedVideo::OnClickSkipAd() {
    Hide();
    Answer(false);
}

}  // namespace scoop
