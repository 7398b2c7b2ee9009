/*
 * Sends ad requests through TravinAdUtils and checks the outcome in four places: the callback's
 * answer, the player's saved counters, the journal of sent events, and the list of ads that the
 * local ad player displayed. A test that needs ads calls StartWith first, asks for an ad, then
 * moves time on with Wait so that the ad can run and close. Requests made with Answer() append to
 * one shared list, so a missing, repeated or misplaced answer changes the result.
 */
#include "foundation/application_config.hpp"
#include "foundation/text/localization.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "services/ads/android_memory_checker.hpp"
#include "services/ads/my_admob_app_open_ad_manager.hpp"
#include "services/ads/remove_ads_offer_port.hpp"
#include "services/ads/travin_ads_manager.hpp"
#include "services/services_test.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {
namespace {

using platform::AdFormat;

// From the facade through the SDK to the local ad service and back.
class Ads : public ServicesTest {
protected:
    void StartWith(platform::TextList formats) {
        // The formats are set first because StartSdk already lets several seconds pass, and
        // whatever the SDK requests on start-up depends on them.
        platform::Settings().adFormats = std::move(formats);
        StartSdk();
    }
    // Appends instead of overwriting, so a request that answers twice shows up as an extra
    // element.
    AdResultCallback Answer() {
        return [this](bool answer) { answers.push_back(answer); };
    }
    // The next request meets the offer, which the test then answers.
    void OfferOnce() {
        // Returning true holds the request until the test calls buy or proceed; returning false
        // lets it go on as usual. A non-empty buy marks the offer as used, so a test must clear
        // buy before another request can be held.
        RemoveAdsOfferPort::Connect([this](GameEnums::AdType, Action onBuy, Action onContinue) {
            if (buy) return false;
            buy = onBuy;
            proceed = onContinue;
            return true;
        });
    }
    std::string ToastText() { return player.Read(Toast::getInstance().GetNode().Name()); }
    // The last record is the current screen. back() needs at least one screen_view, so call this
    // only after a screen has been recorded.
    static std::string ScreenName() { return Sent("screen_view").back().Text("screen_name"); }

    // A reference to the live progress, created before the test body runs, so the tests can read
    // counters directly after an ad.
    DBUserProperty& progress = CreatePlayer(50);
    std::vector<bool> answers;
    Action buy, proceed;
};

TEST_F(Ads, AWatchedVideoPaysOnceAndIsCounted) {
    StartWith({"rewarded"});
    const Task<bool> reward = TravinAdUtils::ShowRewardedVideoAsync("gold_x2");
    Wait(1s);
    // One second in, the video is still on screen, so the task must not have finished yet.
    EXPECT_FALSE(reward.IsDone());
    Wait(10s);

    ASSERT_TRUE(reward.IsDone());
    EXPECT_TRUE(reward.Result());
    // One finished video brings this total to 2 and the remove-ads counter to 1, so the two
    // counters are not interchangeable.
    EXPECT_EQ(progress.ad_rewarded_video_watched, 2);
    EXPECT_EQ(progress.ad_rewarded_video_watched_to_show_remove_ad, 1);
    EXPECT_EQ(ScreenName(), "MakeIceCream");
    EXPECT_EQ(Sent("video_rewarded").at(0).Text("placement"), "gold_x2");
    EXPECT_THAT(Lines("video_rewarded", "attribution"), testing::Contains("item_type='gold_x2' item_id='gold_x2'"));
}

TEST_F(Ads, AVideoClosedEarlyOrFailingAnswersFalseOnceAndTheNextStillPays) {
    StartWith({"rewarded"});
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    Wait(1.5s);
    player.Tap("AdClose");
    // Closing already answers false. The long wait leaves room for a wrong second answer to arrive
    // before the list is checked.
    Wait(10s);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(ScreenName(), "MakeIceCream");

    // From here showing an ad fails. The error stays set until it is cleared below, which the
    // third request needs in order to pay.
    Local().adPlayer.displayError = "broken";
    TravinAdUtils::ShowRewardedVideo("b", Answer());
    Wait(10s);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(progress.ad_rewarded_video_watched_to_show_remove_ad, 0);

    Local().adPlayer.displayError.clear();
    TravinAdUtils::ShowRewardedVideo("c", Answer());
    Wait(10s);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Ads, TwoVideosAskedForAtOnceAreBothAnsweredAndPayOnce) {
    StartWith({"rewarded"});
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    Wait(10s);
    // Either request may be the one that pays, so the order is left open; what counts is exactly
    // one true and one false.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(false, true));
}

TEST_F(Ads, WithNoFillOrNoNetworkThePlayerIsToldAndTheAnswerIsFalse) {
    StartWith({});
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    // There is no Wait before this check: the message must be up when the request returns.
    EXPECT_EQ(ToastText(), "No videos available!");
    platform::Settings().reachability = platform::Reachability::NotReachable;
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    EXPECT_EQ(ToastText(), "Please connect to internet");
    // Switching the language between two requests shows that the message is translated at the
    // moment it is displayed.
    Localization::SetLanguage("pt");
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    EXPECT_EQ(ToastText(), "Conecte-se à internet");
    TravinAdUtils::ShowInterstitial("Done", Answer());

    // The three videos answer false because nothing was earned, but the interstitial answers true
    // although none was shown: true there means the game may go on.
    EXPECT_THAT(answers, ElementsAre(false, false, false, true));
    EXPECT_EQ(progress.ad_rewarded_video_watched + progress.ad_inter_watched, 0);
}

// StartSdk is not called, and no time passes before the answers are checked, so both callbacks
// must run inside the calls themselves.
TEST_F(Ads, WithNoSdkEveryRequestStillAnswers) {
    TravinAdUtils::ShowInterstitial("Done", Answer());
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_FALSE(TravinAdUtils::ShowBanner());
    EXPECT_FALSE(TravinAdUtils::ShowMRECBanner());
}

TEST_F(Ads, AnInterstitialAnswersTrueAfterItCloses) {
    StartWith({"interstitial"});
    // Without a loaded interstitial the request would answer true at once, and the check for no
    // early answer would fail.
    ASSERT_TRUE(StepUntil([] { return TravinAdsManager::IsInterstitialValid(false); }, 200));
    TravinAdUtils::ShowInterstitial("Done", Answer());
    Wait(1s);
    EXPECT_THAT(answers, IsEmpty());
    Wait(10s);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Local().adPlayer.shown, ElementsAre(AdFormat::Interstitial));
    EXPECT_EQ(progress.ad_inter_watched, 2);
    EXPECT_EQ(progress.ad_inter_watched_to_show_remove_ad, 1);
    EXPECT_EQ(Sent("show_interstitial").at(0).Text("location"), "outgame");
}

TEST_F(Ads, RemovingAdsKeepsVideosUntilTheyAreRemovedToo) {
    StartWith({"rewarded", "interstitial", "banner"});
    EXPECT_TRUE(TravinAdUtils::ShowBanner());
    TravinAdUtils::SetRemoveAds(true);
    EXPECT_TRUE(sdk::AdsManager::NoAds());
    EXPECT_FALSE(Local().ads.IsViewVisible(AdFormat::Banner));
    EXPECT_FALSE(TravinAdUtils::ShowBanner());
    TravinAdUtils::ShowInterstitial("Done", Answer());
    TravinAdUtils::ShowRewardedVideo("shown", Answer());
    // The interstitial is skipped and answers at once, while the video really plays and has not
    // answered yet.
    EXPECT_THAT(answers, ElementsAre(true));
    Wait(10s);

    TravinAdUtils::SetRemoveAds_RewardedVideo(true);
    TravinAdUtils::ShowRewardedVideo("skipped", Answer());
    // After this CheckRemoveAds is false, even though SetRemoveAds(true) was called earlier, so
    // the last request depends on the cheat mode alone.
    TravinAdUtils::SetRemoveAds_RewardedVideo(false);
    EXPECT_FALSE(TravinAdUtils::CheckRemoveAds());
    ApplicationConfig::CHEAT_MODE = true;
    TravinAdUtils::ShowRewardedVideo("cheated", Answer());
    EXPECT_THAT(answers, ElementsAre(true, true, true, true));
    // Four requests answered true, but only the video named "shown" reached the screen.
    EXPECT_THAT(Local().adPlayer.shown, ElementsAre(AdFormat::Rewarded));
}

TEST_F(Ads, TheOfferHoldsARequestAndOnlyItsFirstAnswerCounts) {
    StartWith({"rewarded", "interstitial"});
    ASSERT_TRUE(StepUntil([] { return TravinAdsManager::IsInterstitialValid(false); }, 200));
    OfferOnce();
    TravinAdUtils::ShowInterstitial("Done", Answer());
    EXPECT_THAT(answers, IsEmpty());
    // The remove-ads counter moves when the offer appears, before the player has chosen and
    // without any ad being shown.
    EXPECT_EQ(progress.ad_inter_watched_to_show_remove_ad, 1);
    // Buying settles the request with true and no ad, so the proceed that follows must neither
    // show one nor answer again.
    buy();
    proceed();
    Wait(10s);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Local().adPlayer.shown, IsEmpty());

    // Re-arms the handler from OfferOnce, which declines requests as long as buy is set.
    buy = nullptr;
    TravinAdUtils::ShowRewardedVideo("a", Answer());
    proceed();
    proceed();
    Wait(10s);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(Local().adPlayer.shown, ElementsAre(AdFormat::Rewarded));
}

TEST_F(Ads, AnAppOpenAdCompletesOnceReloadsAndRespectsRemovedAdsOnResume) {
    StartWith({"app_open"});
    int completions = 0;
    TravinAdUtils::ShowAppOpenAds("Splash", [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "nothing is loaded yet";
    ASSERT_TRUE(StepUntil(TravinAdUtils::IsAppOpenAdsReady));
    TravinAdUtils::ShowAppOpenAds("Splash", [&] { ++completions; });
    // The second request found a loaded ad, so its completion has to wait until that ad is gone.
    EXPECT_EQ(completions, 1);
    Wait(5s);
    EXPECT_EQ(completions, 2);

    // Leaves the game, comes back and returns the total number of ads shown so far. The list is
    // never cleared here, so an unchanged total means that this resume showed nothing.
    const auto adsAfterResume = [&] {
        Background(1s);
        Wait(5s);
        return Local().adPlayer.shown.size();
    };
    // The one ad is the splash one; resuming adds none until the remote value below is set. The
    // next resume can only show an ad if a new one was loaded after the splash.
    EXPECT_EQ(adsAfterResume(), 1u);
    SetRemoteValue("show_admob_app_open_resume", "1");
    EXPECT_EQ(adsAfterResume(), 2u);
    TravinAdUtils::SetRemoveAds(true);
    EXPECT_EQ(adsAfterResume(), 2u);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Local().appOpenAds.initializeCount, 1);
}

TEST_F(Ads, AppOpenRevenueKeepsItsOwnCurrency) {
    StartWith({"app_open"});
    ASSERT_TRUE(StepUntil(TravinAdUtils::IsAppOpenAdsReady));
    // The amount is in millionths, so 1'500'000 is journalled as 1.5. lastLoaded is a weak
    // pointer, which is why an ad must be ready before it is locked.
    for (const char* currency : {"EUR", ""})
        Local().appOpenAds.lastLoaded.lock()->paid({1'500'000, currency, "Precise"});
    EXPECT_EQ(Sent("paid_ad_impression").at(1).Text("currency"), "USD");
    EXPECT_EQ(Sent("paid_ad_impression").at(0).Text("currency"), "EUR");
    EXPECT_EQ(Sent("paid_ad_impression").at(0).Text("value"), "1.5");
}

TEST_F(Ads, FreeMemoryAtTheThresholdIsWeakAndAFailingPluginIsNot) {
    Local().device.freeMemoryMb = 50;
    // The threshold is inclusive: with 50 free, a limit of 50 counts as weak and a limit of 49
    // does not.
    EXPECT_TRUE(AndroidMemoryChecker::IsDeviceWeak(50));
    EXPECT_FALSE(AndroidMemoryChecker::IsDeviceWeak(49));
    const auto plugin = Local().android.Call({"app.platform.MemoryCheck"}, "instance").As<platform::AndroidObject>();
    Local().android.Set(plugin.name, "GetAndroidRemainMemory", {});
    EXPECT_FALSE(AndroidMemoryChecker::IsDeviceWeak(50));
}

}  // namespace
}  // namespace scoop
