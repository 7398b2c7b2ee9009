/*
 * Drives the ads manager through a running SDK and checks when ads may show, how callers are
 * answered and how loading recovers. The requests write to the shared answers list: "next" when
 * the caller of an interstitial may go on, "paid" or "refused" for a video. Its length and order
 * therefore show whether a callback came, and whether it came once. Remote values are given at the
 * start or changed while the SDK runs, where the effect has to follow without a restart.
 */
#include "sdk/ads_analytics/ads/ads_instance_max_lovin.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/ads/stand_in_adapters.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/screens/loading_transition.hpp"
#include "sdk_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop::sdk {
namespace {

using platform::AdFormat;

class AdsTest : public SdkTest {
protected:
    void StartWithEveryFormat(platform::TextMap remoteValues = {}) {
        Settings().adFormats = {"rewarded", "interstitial", "app_open", "banner", "mrec"};
        StartSdk(std::move(remoteValues));
    }

    static AdsManager& Ads() { return *Kernel::Resolve<AdsManager>(); }

    // Returns whether the ad is going to show. On a refusal "next" is recorded at once; otherwise
    // it follows later. The defaults matter to the gate cases: level 5 is compared with the first
    // allowed level, and "end" with the ignored placements.
    bool AskForInterstitial(int level = 5, const std::string& placement = "end") {
        auto log = KelvoLogCreator::CreateDefaultLogInterstitial(placement);
        log.level = level;
        return Ads().ShowInterstitial(log, false, true, [this] { answers.push_back("next"); });
    }

    void AskForVideo() {
        Ads().ShowVideoAds([this] { answers.push_back("paid"); },
                           KelvoLogCreator::CreateDefaultLogRewarded("gift", "", ""),
                           [this] { answers.push_back("refused"); });
    }

    static void ReportReward() { platform::Ads().Events(AdFormat::Rewarded).rewarded({}, {}); }

    void LeaveFor(std::chrono::seconds time) {
        Engine::SetFocused(false);
        Skip(time);
        Engine::SetFocused(true);
    }

    Texts answers;
};

// A by-level table with one entry at key 0, so that its value holds from the lowest level on:
// Always(19) gives {"data":[{"key":0,"value":19}]}. The doubled braces are fmt's escape for single
// ones.
std::string Always(int seconds) { return fmt::format(R"({{"data":[{{"key":0,"value":{}}}]}})", seconds); }

TEST_F(AdsTest, InterstitialGatesAndGaps) {
    const std::string common = "by_level_condition_inter_common_time_gap",
                      afterVideo = "by_level_condition_inter_rw_time_gap";
    // The 21.3 seconds start at the request, not at the ad itself, which comes after the cover.
    // The gap then measured lies between 19 and 21 seconds, the values the cases use.
    const Action lastOne20sAgo = [this] {
        AskForInterstitial();
        Wait(21.3);
    };
    const Action video10sAgo = [this] {
        AskForVideo();
        Wait(10);
    };
    // Each row starts the SDK with its remote values, runs before, and then asks once. In "shop,
    // end" the second entry keeps its leading blank, so it does not match "end" and the ad shows.
    // The in-game gap is a further condition: with the common gap down to 1 second, its 21 still
    // hold the ad back.
    const struct {
        const char* what;
        bool shown;
        platform::TextMap remote = {};
        Action before = [] {};
    } cases[] = {
        {"nothing against it", true},
        {"no-ads", false, {}, [] { Ads().EnableNoAds(); }},
        {"just left the application", false, {}, [] { AdsManager::AppLeaving = 1; }},
        {"a video is open", false, {}, [this] { AskForVideo(); }},
        {"at the first level", true, {{"start_level_show_interstitial", "5"}}},
        {"below the first level", false, {{"start_level_show_interstitial", "6"}}},
        {"an ignored placement", false, {{"ignore_inter_by_log_name", "shop,end"}}},
        {"the list is not trimmed", true, {{"ignore_inter_by_log_name", "shop, end"}}},
        {"within the shipped gap", false, {}, lastOne20sAgo},
        {"past the base gap", true, {{"interstitial_time_gap", "19"}}, lastOne20sAgo},
        {"the common gap replaces the base gap", true, {{common, Always(19)}}, lastOne20sAgo},
        {"within the common gap", false, {{common, Always(21)}, {"interstitial_time_gap", "0"}}, lastOne20sAgo},
        {"within the in-game gap",
         false,
         {{common, Always(1)}, {"by_level_condition_ads_ingame_time_gap", Always(21)}},
         lastOne20sAgo},
        {"within the gap after a video", false, {{afterVideo, Always(11)}}, video10sAgo},
        {"past the gap after a video", true, {{afterVideo, Always(9)}}, video10sAgo},
    };
    for (const auto& [what, shown, remote, before] : cases) {
        StartWithEveryFormat(remote);
        before();
        answers.clear();
        EXPECT_EQ(AskForInterstitial(), shown) << what;
        EXPECT_EQ(answers.size(), shown ? 0 : 1) << what;
        // Stored values outlive Restart, so they are deleted before the next case.
        Prefs().DeleteAll();
        Restart();
    }
}

// The played time is stored and carried over the restart: 4.5 seconds are short of 5, and 9
// seconds over two runs are enough.
TEST_F(AdsTest, TheFirstInterstitialWaitsForSecondsOfPlayOverSeveralRuns) {
    for (const bool over : {false, true}) {
        CreateKernelObject();
        Ads().countDownFirstTime = 5;
        Wait(4.5);
        EXPECT_EQ(Ads().ValidTimePlayShowAds, over);
        Restart();
    }
}

TEST_F(AdsTest, AnInterstitialRunsBehindTheCoverAndContinuesOnce) {
    StartWithEveryFormat();
    ASSERT_TRUE(AskForInterstitial());
    Wait(1);
    player.Shot("sdk/cover");
    EXPECT_FALSE(Local().adPlayer.IsPlaying());
    Wait(1);
    EXPECT_TRUE(Ads().IsIntersShowing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(answers, IsEmpty());
    Wait(10);
    EXPECT_THAT(answers, ElementsAre("next"));
    EXPECT_FALSE(LoadingTransition::Instance->IsShowing());
    EXPECT_THAT(Sent("ad_duration"), ElementsAre(testing::HasSubstr("format=interstitial ad_duration=3")));
    EXPECT_TRUE(Ads().CanShowPopupNoAds(true));
    EXPECT_TRUE(Ads().IsInterstitialAdsReady());
}

TEST_F(AdsTest, TheCallerGoesOnWhenAnInterstitialHangsOrFails) {
    StartWithEveryFormat({{"interstitial_time_gap", "0"}});
    // The ad would last 60 seconds, far longer than the caller is held. Closing it after the
    // caller has gone on must not answer a second time.
    Settings().adSeconds = 60;
    AskForInterstitial();
    Wait(7.5);
    EXPECT_THAT(answers, SizeIs(1));
    Local().adPlayer.Close();
    Wait(2);
    EXPECT_THAT(answers, SizeIs(1));

    // Without the cover the request still has to go through. The Step lets the destruction take
    // effect.
    LoadingTransition::Instance->GetNode().Destroy();
    Step();
    Local().adPlayer.displayError = "broken";
    EXPECT_TRUE(AskForInterstitial());
    Step(3);
    EXPECT_THAT(answers, SizeIs(2));
}

TEST_F(AdsTest, AMissingInterstitialIsReportedAtMostOnceAMinute) {
    StartSdk();
    for (int request = 0; request < 10; ++request) {
        Wait(10);
        EXPECT_FALSE(AskForInterstitial());
    }
    EXPECT_THAT(Sent("show_interstitial_fail_no_ads"), SizeIs(1));
}

TEST_F(AdsTest, AWatchedVideoPaysOnceAndTheNextOneLoads) {
    Settings().adRevenue = 0.25;
    StartSdk();
    Ads().EnableNoAds();
    for (int video = 0; video < 2; ++video) {
        AskForVideo();
        Wait(3.2);
        // A video that runs to its end is paid without this call, so this is a second report for
        // the same video and must not pay again.
        ReportReward();
        Wait(1.5);
    }
    EXPECT_THAT(answers, ElementsAre("paid", "paid"));
    EXPECT_THAT(Sent("video_rewarded"), SizeIs(2));
    EXPECT_EQ(Local().journal.Property("rwd_count"), "2");
    EXPECT_EQ(Local().journal.Events("paid_ad_impression").at(0).Text("ad_placement"), "gift");
    EXPECT_EQ(KelvoAnalyticTracker::total_ad_revenue(), 0.5f);
}

TEST_F(AdsTest, EveryOtherVideoRequestIsAnsweredExactlyOnce) {
    StartSdk();
    // The answer to a closed video is held back briefly: a reward 0.1 seconds after the close
    // still pays, while one that comes after a full second is too late.
    const auto closeEarly = [this](double thenWait) {
        AskForVideo();
        Wait(1);
        Local().adPlayer.Close();
        Wait(thenWait);
    };
    // When asked twice, the second request is refused at once while the first video goes on and
    // pays, hence "refused" before "paid".
    const struct {
        const char* what;
        Action play;
        Texts expected;
    } cases[] = {
        {"closed early", [&] { closeEarly(0); }, {"refused"}},
        {"rewarded just after the close", [&] { closeEarly(0.1), ReportReward(); }, {"paid"}},
        {"rewarded after the answer", [&] { closeEarly(1), ReportReward(); }, {"refused"}},
        {"asked twice", [&] { AskForVideo(), AskForVideo(); }, {"refused", "paid"}},
        {"fails to display", [&] { Local().adPlayer.displayError = "broken", AskForVideo(); }, {"refused"}},
    };
    for (const auto& [what, play, expected] : cases) {
        answers.clear();
        play();
        Wait(7);
        EXPECT_EQ(answers, expected) << what;
        EXPECT_FALSE(AdsManager::VideoOpened) << what;
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    Settings().adFormats = {};
    std::map<AdFormat, std::vector<int>> failures;
    // Starts at 1.5, about when the first load fails, so the first interval is cut down to 0.
    std::map<AdFormat, float> last{{AdFormat::Rewarded, 1.5f}, {AdFormat::Interstitial, 1.5f}};
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial})
        platform::Ads().Events(format).loadFailed.Add(nullptr, [&, format](auto&&...) {
            failures[format].push_back(static_cast<int>(Time::Now() - std::exchange(last[format], Time::Now())));
        });
    StartSdk();
    Time::SetScale(10);
    // At scale 10 this is about 530 seconds of game time, and the delays in either list add up to
    // 520. After three waits of 8 they double; rewarded stays at 128 while interstitial goes on to
    // 256.
    Wait(53);
    EXPECT_THAT(failures[AdFormat::Rewarded], ElementsAre(0, 8, 8, 8, 16, 32, 64, 128, 128, 128));
    EXPECT_THAT(failures[AdFormat::Interstitial], ElementsAre(0, 8, 8, 8, 16, 32, 64, 128, 256));
}

TEST_F(AdsTest, FormatsThatWereOffAtTheStartWorkOnceTheyAreRequested) {
    AdsManager::SetNoAds(true);
    Settings().adUnitRewarded = "";
    StartWithEveryFormat();
    Ads().HideMrecBanner();
    EXPECT_FALSE(Ads().IsMrecBannerReady());
    EXPECT_FALSE(Ads().IsVideoAdsReady());

    SetRemoteValue("max_rewarded_ad_id", "remote-unit");
    SetRemoteValue("load_mrec_ads", "true");
    Ads().DisableNoAds();
    Wait(4);
    EXPECT_TRUE(Ads().IsBannerShowing());
    EXPECT_EQ(AdsManager::BannerHeight, 50);
    Ads().ShowMrecBanner();
    EXPECT_TRUE(Local().ads.IsViewVisible(AdFormat::Mrec));
    Ads().HideMrecBanner();
    EXPECT_TRUE(Ads().IsMrecBannerReady());
    AskForVideo();
    Wait(4);
    EXPECT_THAT(answers, ElementsAre("paid"));

    Ads().EnableNoAds();
    Ads().ShowBanner();
    EXPECT_FALSE(Local().ads.IsViewVisible(AdFormat::Banner));
}

TEST_F(AdsTest, AUnitComesFromTheTestSwitchThenTheOverrideThenTheLevel) {
    StartSdk({{"by_level_condition_max_rewarded_id", R"({"data":[{"key":3,"value":"by-level"}]})"},
              {"pam_max_rewarded_id", "override"}});
    // The same adapter is asked throughout, so VideoId has to work out its answer on each call.
    // The override is present from the start but counts once enabled_pam is set.
    const auto& adapter = *Ads().Resolve<AdsInstanceMaxLovin>();
    EXPECT_EQ(adapter.VideoId(), Settings().adUnitRewarded);
    FireBaseController::SetUserPropertyLevel(3);
    EXPECT_EQ(adapter.VideoId(), "by-level");
    SetRemoteValue("enabled_pam", "true");
    EXPECT_EQ(adapter.VideoId(), "override");
    Ads().EnableTestAdsThenClearAds();
    EXPECT_EQ(adapter.VideoId(), AdsInstanceMaxLovin::TestVideoId);
}

TEST_F(AdsTest, AnAppOpenAdStopsTheClockAndHoldsInterstitialsBack) {
    SetRemoteValue("show_app_open_ads", "true");
    StartWithEveryFormat();
    Ads().ShowAppOpenAds();
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(3);
    EXPECT_FALSE(AskForInterstitial());
    Wait(9);
    EXPECT_TRUE(AskForInterstitial());
}

// Absences of 9, 125 and 11 seconds have three outcomes: too short; longer than the 100 set at the
// start, so new ads are requested instead; and in between, so the interstitial shows. The first
// absence of 20 seconds comes before the switch is turned and shows nothing.
TEST_F(AdsTest, AReturnShowsAnInterstitialOnlyAfterAMiddlingAbsence) {
    StartWithEveryFormat({{"seconds_to_dispose_ads", "100"}});
    FireBaseController::SetUserPropertyLevel(5);
    Wait(2);
    LeaveFor(20s);
    SetRemoteValue("turn_off_focus_ads", "false");
    LeaveFor(9s);
    EXPECT_TRUE(Logged("_applicationOutTime too short"));
    LeaveFor(125s);
    EXPECT_THAT(Sent("RequestNewAds"), SizeIs(1));
    Wait(4);
    EXPECT_THAT(Local().adPlayer.shown, IsEmpty());
    LeaveFor(11s);
    Wait(2);
    EXPECT_THAT(Sent("show_interstitial"), ElementsAre(testing::HasSubstr("placement=on_focus")));
}

TEST_F(AdsTest, TheRemoteValueChoosesAmongAdaptersAndTheStandByPaysAtOnce) {
    for (const std::string mediation : {"iron_source", "unknown"}) {
        SetRemoteValue("mediation_platform", mediation);
        BuildKernel([](Node& node, auto&) {
            node.Add<AdsManager>();
            node.Add<AdsInstanceIronSource>().isDefault = false;
            node.Add<AdsInstanceAdmob>();
        });
        Wait(2);
        EXPECT_TRUE(Ads().TrueInitialized);
        AskForVideo();
        Wait(3.5);
        EXPECT_FALSE(AdsManager::VideoOpened);
        Restart();
    }
    // The list survives Restart, so its first entry belongs to iron_source and its second to the
    // unknown name.
    EXPECT_THAT(answers, ElementsAre("refused", "paid"));
}

}  // namespace
}  // namespace scoop::sdk
