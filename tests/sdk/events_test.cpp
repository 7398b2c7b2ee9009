/*
 * Checks what analytics events carry and when they leave, from the typed log classes through the
 * sending queue to the journal of the local platform. Events posted before the SDK is ready wait
 * in a queue, and Sent reads the journal afterwards, for analytics unless attribution is named.
 * Counts such as level starts and total revenue are kept between events, so the order of posts
 * within a test matters. Ad durations and conversion data are covered as well.
 */
#include "sdk/ads_analytics/app_flyer_controller.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/ads_analytics/events/event_catalogue.hpp"
#include "sdk_test.hpp"
#include "support/got.hpp"

namespace scoop::sdk {
namespace {

using EventsTest = SdkTest;

std::string Keys(BaseKelvoAnalyticLog&& event) {
    std::string text = event.EventName() + ":";
    for (const Kelvo::LogParameter& parameter : event.GetParameters()) text += " " + parameter.stringKey;
    return text;
}

void StartLevel(int level, StartLevelType type = StartLevelType::New, std::string mode = "classic") {
    KelvoLogLevelStart event;
    event.level = level;
    event.start_level_type = type;
    event.mode = std::move(mode);
    event.Post();
}

TEST_F(EventsTest, EarlyEventsAreFlushedInOrderAsOfTheFlush) {
    // Three posts come before the SDK is built. Post(true) also sends to attribution, which
    // receives the event's own flag without the extra one.
    CustomKelvoLog("one", {{"flag", true}}).SetExtraParameter({{"flag", false}}).Post(true);
    KelvoLogShowInterstitial().Post();
    CustomKelvoLog("two").Post();
    BuildKernel();
    Wait(5.5);
    // Drops what the start itself has sent. The queue must not be flushed before this point, or
    // its events would be lost to the checks.
    Local().journal.Clear();
    // Changed after the posts but before the flush: the expected "mobile" shows that the
    // connection is looked up when the event leaves.
    Settings().reachability = platform::Reachability::Carrier;
    Wait(10);

    EXPECT_THAT(EventNames(), ElementsAre("one", "show_interstitial", "show_interstitial_times_0001", "two"));
    EXPECT_EQ(Local().journal.Events("one").at(0).parameters,
              (platform::AnalyticsParameters{{"flag", "true"}, {"network_connect_type", "mobile"}, {"flag", "false"}}));
    EXPECT_THAT(Sent("one", "attribution"), ElementsAre("flag=true"));
    EXPECT_THAT(Sent("two", "attribution"), IsEmpty());
    EXPECT_EQ(Prefs().GetInt("count_interstitial_showed"), 1);
}

TEST_F(EventsTest, NothingIsSentWhenAnalyticsCannotRun) {
    Local().analytics.dependencyStatus = platform::DependencyStatus::UnavailableOther;
    ExpectError("Could not resolve all Fire base dependencies");
    ExpectError("Firebase Not ready to log event ");
    BuildKernel();
    for (int i = 0; i < 1100; ++i) CustomKelvoLog("waiting").Post();
    Wait(30);
    Kernel::LogFirebase(EventNameEnum::level_up);
    EXPECT_THAT(EventNames(), IsEmpty());
    EXPECT_THAT(KelvoTrackingHelper::NotReadyQueues, SizeIs(KelvoTrackingHelper::kQueueLimit));
}

TEST_F(EventsTest, EachKindSendsItsParametersInOrder) {
    const std::pair<std::string, const char*> cases[] = {
        {Keys(KelvoLogVideoRewarded()), "video_rewarded: mode placement location screen current_level ads_item"},
        {Keys(KelvoLogPostScore()), "post_score: mode score level mode"},
        {Keys(KelvoLogCrossPromotion()), "cross_pro: mode"},
        {Keys(KelvoCompleteSceneTime()), "complete_scene_time: mode placement millisecond location screen"},
        {Keys(KelvoLogTutorialComplete("a", 1)), "tutorial_complete: placement step location screen"},
        {Keys(KelvoLogGDPR()), "gdpr_status: status time_since_start"},
        {Keys(KelvoLogAdDuration("", "", "", "", {.AdClickTime = 0})),
         "ad_duration: ad_source ad_value format ad_duration ad_click_count ad_click medationPlatform"},
        {Keys(KelvoLogEarnVirtualCurrency()),
         "earn_virtual_currency: mode virtual_currency_name virtual_currency_type value source placement item_type "
         "item_id "
         "is_first_buy location screen value_game_currency"},
        {Keys(KelvoLogLevelEnd(3, 0, 9, false, true)),
         "level_end: level phase mode start_count use_booster_count play_time move_count default_time success "
         "is_first_play "
         "lose_cause"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(EventsTest, LevelStartsAreCountedAndReachTheirMilestonesOnce) {
    // Two keys but one item do not form pairs, so the table is not taken over: level 4 counts from
    // 1 instead of going on from 9, and level 5 is missing from what is stored at the end.
    Prefs().SetString("dict_log_level", R"({"keys":[4,5],"items":[9]})");
    StartSdk();
    StartLevel(4);
    // A revive is reported but leaves the count at 1. The next new start makes it 2 although the
    // mode has changed, as the count belongs to the level.
    StartLevel(4, StartLevelType::Revive);
    StartLevel(4, StartLevelType::New, "Lunch");
    EXPECT_THAT(Sent("level_start"),
                ElementsAre("level=4 phase=1 mode=classic is_first_play=false start_count=1 total_ad_revenue=0",
                            "level=4 phase=1 mode=classic is_first_play=false start_count=1",
                            "level=4 phase=1 mode=Lunch is_first_play=false start_count=2"));
    EXPECT_THAT(Sent("classic_start_level_0004", "attribution"), SizeIs(1));
    EXPECT_THAT(Sent("Lunch_start_level_0004"), IsEmpty());
    EXPECT_EQ(Prefs().GetString("dict_log_level"), R"({"keys":[4],"items":[2]})");
    EXPECT_EQ(Kernel::ParameterValueRetriever().Mode(), "Lunch");
}

TEST_F(EventsTest, AContinuedLevelTellsTheBoostersOfTheFailedAttempt) {
    KelvoLogLevelEnd end(3, 0, 9, false, true);
    end.use_booster_count = 3;
    // Called for its effect: building the parameters of the failed end remembers its 3 boosters.
    // The next call, now a success after continuing, tells them as the last parameter, and the
    // call after that no longer does.
    end.GetParameters();
    end.continue_with = "video";
    end.success = true;
    EXPECT_EQ(end.GetParameters().back().GetDisplay(), "prev_use_booster_count:Int:3");
    EXPECT_EQ(end.GetParameters().back().GetDisplay(), "is_first_play:Boolean:True");
}

TEST_F(EventsTest, RevenueIsReportedAndEvenTinyAmountsAddUp) {
    StartSdk();
    for (int i = 0; i < 10; ++i)
        KelvoAnalyticTracker::LogRevenue(AdsPlatform::googleadmob, "x", 0.00005, "", AdTypeLog::app_open, "", "",
                                         "USD");
    EXPECT_NEAR(KelvoAnalyticTracker::total_ad_revenue(), 0.0005, 1e-7);
    // The sum of ten amounts of 0.00005 is kept but not yet published as a property; 0.5 more
    // brings out 0.5005, with the small ones included.
    EXPECT_EQ(Local().journal.Property("total_ad_revenue"), std::nullopt);

    KelvoAnalyticTracker::LogRevenue(AdsPlatform::applovinmax, "a.Meta", 0.5, "exact", AdTypeLog::mrec, "id", "top",
                                     "USD");
    // ad_impression goes out for the applovinmax entry alone, while paid_ad_impression covers all
    // eleven. In micros, 0.5 is 0.5 x 1000000 = 500000.
    EXPECT_THAT(Sent("ad_impression"),
                ElementsAre("valuemicros=500000 value=0.5 currency=USD precision=exact ad_format=mrec "
                            "fb_instance_id=id ad_placement=top ad_source=facebook ad_platform=applovinmax"));
    EXPECT_THAT(Sent("paid_ad_impression"), SizeIs(11));
    EXPECT_THAT(Sent("ad_revenue", "attribution"), SizeIs(11));
    EXPECT_EQ(Local().journal.Property("total_ad_revenue"), "0.5005");

    for (const auto& [adapter, network] :
         {std::pair{"GoogleAdManagerAdapter", "googleadmanager"}, {"google.other", "ironsource"}, {"", "ironsource"}})
        EXPECT_EQ(KelvoTrackingHelper::GetNetworkName(adapter, AdsPlatform::ironsource), network);
}

TEST_F(EventsTest, AnAdsDurationLeavesOutTheTimeAway) {
    AdDurationTracker tracker;
    tracker.OnAdShowedFullScreenContent();
    for (int click = 0; click < 2; ++click) {
        Skip(2.25s);
        tracker.OnUserClickedAd();
    }
    tracker.OnUserLeavesApp();
    Skip(20s);
    tracker.OnUserReturnsToApp();
    const auto [duration, clicks, firstClick, away] = tracker.OnAdDismissedFullScreenContent();
    // The clicks come 2.25 and 4.5 seconds in. The whole numbers expected are 4 for the duration,
    // 3 for the first click and 20 for the absence, which is not part of the duration.
    EXPECT_EQ(std::tuple(duration, clicks, firstClick, away), std::tuple(4, 2, 3, 20));
}

TEST_F(EventsTest, ConversionDataIsRankedSentOnceAndKeptAsProperties) {
    std::string data = R"({"gone":null,"af_sub1":true,"campaign":"net - x-IAP_01","af_c_id":7,"af_ad":")" +
                       std::string(101, 'a') + '"';
    for (int i = 0; i < 30; ++i) data += fmt::format(R"(,"k{}":1)", i);
    Local().attribution.conversionData = data += "}";
    StartSdk();
    Wait(3);
    // The same data delivered again must not give a second event.
    Kernel::Resolve<AppFlyerController>()->onConversionDataSuccess(data);
    Wait(4);

    EXPECT_THAT(Sent("af_conversion_data"),
                ElementsAre(testing::StartsWith(
                    "campaign=net - x-IAP_01 ad_network=net campaign_type=IAP af_sub1=True af_c_id=7 k0=1")));
    // The named fields and the thirty k entries together exceed 25, so some are left out. From
    // "net - x-IAP_01" come ad_network "net" and campaign_type "IAP".
    EXPECT_THAT(Local().journal.Events("af_conversion_data").at(0).parameters, SizeIs(25));
    EXPECT_THAT(Sent("sdk_tracking"), SizeIs(1));
    EXPECT_EQ(Local().journal.Property("af_ad"), std::string(101, 'a'));
    EXPECT_EQ(Local().journal.Property("af_c_id"), "7");
    EXPECT_THAT(Got(Local().journal.Property("user_id")), testing::MatchesRegex("[0-9]{13}-[A-Za-z0-9]{24}"));

    ExpectError("obj2 == null");
    Kernel::Resolve<AppFlyerController>()->onConversionDataSuccess("[]");
    Wait(4);
}

}  // namespace
}  // namespace scoop::sdk
