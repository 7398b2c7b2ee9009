/*
 * Runs the placeholder ads through the player's own taps and checks the answer each gives, then
 * checks that a rewarded-video button changes its picture once a video can be shown. The ads share
 * a single answer list, so the order of the taps sets the order of the expected results.
 */
#include "engine/core/time.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/image.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "services/ads/button_rewarded_video.hpp"
#include "services/ads/my_test_ad.hpp"
#include "services/services_test.hpp"

namespace scoop {
namespace {

using PlaceholderAds = ServicesTest;
using RewardedVideoButton = ServicesTest;

TEST_F(PlaceholderAds, CloseAfterTheirWaitInRealTimeAndSayWhetherTheyWereWatched) {
    std::vector<bool> answers;
    const auto answer = [&](bool watched) { answers.push_back(watched); };
    // Stops game time. The ads must still count down in real time, or their buttons would never
    // appear.
    Time::SetScale(0);

    MyTestAd_Interstitial::getInstance().Show("unit-1", answer);
    // At 4.5 seconds the close button is not there yet, so the Tap below has to wait for it.
    Wait(4.5s);
    EXPECT_FALSE(player.Sees("CloseButton"));
    EXPECT_EQ(player.Read("AdID"), "Ad ID: unit-1");
    player.Tap("CloseButton");

    MyTestAd_RewardedVideo::getInstance().Show("unit-2", answer);
    player.Tap("SkipButton");
    MyTestAd_RewardedVideo::getInstance().Show("unit-2", answer);
    player.WaitFor("ClaimButton");
    player.Shot("services/placeholder_video");
    player.Tap("ClaimButton");
    // Closing the interstitial counts as watched, skipping the video does not, and claiming it
    // does.
    EXPECT_THAT(answers, ElementsAre(true, false, true));

    MyTestAd_BannerTop::getInstance().Show("unit-3");
    MyTestAd_MRECBannerBottom::getInstance().Show("unit-4");
    // The top and bottom banners stay up together, each with its own ID label.
    EXPECT_EQ(player.Count("AdID"), 2);
    player.Shot("services/placeholder_banners");
}

TEST_F(RewardedVideoButton, IsGreyUntilAVideoIsReady) {
    const Picture lit = Picture::FromBitmap(Bitmap::Filled(2, 2, kWhite));
    const Picture grey = Picture::FromBitmap(Bitmap::Filled(2, 2, kBlack));
    const Node& button = Node::Build(nullptr, "Watch", [&](Node& node) {
        node.Add<Image>(lit);
        node.Add<ButtonRewardedVideo>().m_SpriteBtnInActive = grey;
    });
    // The SDK has not started, so no video can be ready and the inactive picture replaces the lit
    // one.
    EXPECT_EQ(button.Require<Image>().picture, grey);
    StartSdk();
    // The button is told to look again through this notification, and then restores the picture it
    // had at first.
    NotificationCenter::DefaultCenter().PostNotification(NotificationKey::OnRewardedVideoStateChange);
    EXPECT_EQ(button.Require<Image>().picture, lit);
}

}  // namespace
}  // namespace scoop
