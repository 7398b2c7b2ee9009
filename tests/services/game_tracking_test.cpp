/*
 * Checks what the game's tracking calls leave in the journal and in the saved progress.
 * GameTracking sends the game's own events and, where its conditions hold, further records for the
 * SDK, attribution or the funnel; the tests compare the services to show which call reaches which.
 * Parameter order and type matter too, because Lines prints them in order and puts quotes around
 * texts only. The counters in the save decide several outcomes, such as the first win, the first
 * purchase and the reward milestones, so the tests set them beforehand.
 */
#include "services/analytics/game_tracking.hpp"

#include "content/config/game_config_manager.hpp"
#include "foundation/application_config.hpp"
#include "foundation/in_game_manager.hpp"
#include "services/analytics/my_apps_flyer.hpp"
#include "services/analytics/my_partner_firebase_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/bridge/my_partner_bridge_tracking.hpp"
#include "services/services_test.hpp"

namespace scoop {
namespace {

using GameEvents = ServicesTest;
using AttributionEvents = ServicesTest;
using GameEnums::LevelStatus;

TEST_F(GameEvents, StandInTheJournalAsTextsInOrder) {
    // Sent before a player is created: it reports session 1, level 1 and play count 1, while the
    // same click afterwards reports 3, 7 and 0.
    GameTracking::Track_BtnClick("Play", "Home");
    CreatePlayer(7).session_count = 3;
    GameTracking::Track_BtnClick("Play", "Home");
    GameTracking::Track_LiveStream("Lunch", 2, 7, "rice", 0.1f, true);
    GameTracking::Track_Milktea(2, false, 30, "tea", "cup");
    // The location argument replaces "old" without moving the key from first place, and the number
    // 1 goes out as a text like the other values.
    EventData change{{"location", "old"}, {"count", 1}};
    GameTracking::TrackAssetDecrease(&DBHelper::GameData(), "gold", "shop", 5, 10, 15, change);

    EXPECT_THAT(
        Lines("button_click"),
        ElementsAre(
            "session_count='1' btn_placement='Home' user_level='1' placement='Home' btn_name='Play' play_count='1'",
            "session_count='3' btn_placement='Home' user_level='7' placement='Home' btn_name='Play' play_count='0'"));
    EXPECT_THAT(
        Lines("live_stream"),
        ElementsAre(
            "placement='Lunch' material='rice' time_play_step='0.1' step_number='2' user_level='7' is_success='1'"));
    EXPECT_THAT(
        Lines("milktea"),
        ElementsAre(
            "play_times='2' is_success='0' time_remain='30' require_info='tea' item_name='cup' user_level='7'"));
    EXPECT_THAT(Lines("asset_change"), ElementsAre("location='shop' count='1' asset_type='gold' change_type='decrease' "
                                                   "value_change='5' value_after='10' value_before='15'"));
}

TEST_F(GameEvents, APlayIsCountedAndOnlyTheFirstWinReachesTheSdk) {
    // Starting a game raises this to 7, and that number, not the player's level 4, appears in the
    // start_level and complete_level names.
    CreatePlayer().game_start_count = 6;
    StartSdk();
    GameTracking::TrackGamePlayStart();
    const EventData match{{"mode", "cup"}};
    for (const LevelStatus end : {LevelStatus::Fail, LevelStatus::Pass, LevelStatus::Pass, LevelStatus::Skip})
        GameTracking::TrackGameEnd(75.6f, end, &DBHelper::GameData(), &match);
    // A call without match data adds nothing. Of five calls only four give a match_end, and of
    // three passes only two count as wins.
    GameTracking::TrackGameEnd(1, LevelStatus::Pass, &DBHelper::GameData(), nullptr);

    EXPECT_EQ(Property("game_start_count"), "7");
    EXPECT_EQ(Sent("match_end").size(), 4u);
    EXPECT_THAT(Lines("level_complete"), ElementsAre("level='0'", "level='0'"));
    // Two wins were tracked, but level_end is sent only once.
    ASSERT_EQ(Sent("level_end").size(), 1u);
    // The play time is cut to whole seconds: 75.6 becomes 75.
    EXPECT_EQ(Sent("level_end")[0].Text("play_time"), "75");
    // The mode is the game's own, not the "cup" given in the match data.
    EXPECT_EQ(Sent("level_end")[0].Text("mode"), "MakeIceCream");
    for (const char* service : {"analytics", "attribution"}) {
        // The start event pads its number to three digits and the complete event does not. Both go
        // once to each service, although two wins were counted.
        EXPECT_EQ(Sent("start_level_007", service).size(), 1u) << service;
        EXPECT_EQ(Sent("complete_level_7", service).size(), 1u) << service;
    }
    const DBUserProperty saved = Saved().data;
    // Read back from the save, so the counters must have been written and not just changed in
    // memory. One fail gives one loss, and the skip counts as neither a win nor a loss.
    EXPECT_EQ(std::tuple(saved.game_start_count, saved.game_win_count, saved.game_lose_count), std::tuple(7, 2, 1));
}

TEST_F(GameEvents, ATesterSendsTheGamesOwnEventsButNoSdkRecordOrFirstPurchase) {
    DBUserProperty& progress = CreatePlayer();
    StartSdk();
    const PurchaseItemData purchase{"no_ads", true, 1.99, "EUR"};
    // As a tester the player still gets the game's own currency event and a higher purchase count,
    // but no first_iap.
    progress.is_tester = 1;
    MyPartnerFirebaseTracking::TrackEvent_EarnVirtualCurrency("gold", 50, "live");
    GameTracking::TrackPurchase(&DBHelper::GameData(), 1, "shop", &purchase, 2);
    EXPECT_THAT(Lines("earn_virtual_currency"), ElementsAre("virtual_currency_name='gold' value=50 source='live'"));
    EXPECT_THAT(Sent("first_iap"), IsEmpty());
    EXPECT_EQ(progress.purchase_count, 1);

    // Clearing the purchase count makes the next purchase the first again; without it no first_iap
    // would be due.
    progress.is_tester = progress.purchase_count = 0;
    MyPartnerFirebaseTracking::TrackEvent_EarnVirtualCurrency("gold", 50, "live");
    for (int i = 0; i < 2; ++i) GameTracking::TrackPurchase(&DBHelper::GameData(), 1, "shop", &purchase, 2.5f);
    // In the attribution record this name carries the source "live", where the analytics event
    // above has the currency "gold".
    EXPECT_EQ(Sent("earn_virtual_currency", "attribution").at(0).Text("virtual_currency_name"), "live");
    // Two purchases give a single first_iap. priceUsd is the amount passed to the call, sent as a
    // number, while price is the item's own price, sent as a text.
    EXPECT_THAT(Lines("first_iap"), ElementsAre("iap='no_ads' location='shop' priceUsd=2.5 price='1.99'"));
    EXPECT_EQ(Property("purchase"), "7 | 2");
}

TEST_F(GameEvents, AFirstJourneyStepIsNumberedInTheJourneyBeingPlayed) {
    struct Case {
        bool supermarketFirst;
        int kind;
        const char* step;
        // Empty when the step must not reach the funnel.
        std::optional<int> number;
    };
    // The same step has a different number in each journey. With the supermarket not first, kinds
    // 0 and 1 agree and kind 2 lies two higher, as in Paying 28 and 30. Kinds 3 and -1 have no
    // numbering, and Start is no numbered step, so none of these reach the funnel.
    const Case cases[] = {
        {true, 2, "Level_Up", 16},     {false, 0, "Level_Up", 17},    {false, 1, "Level_Up", 17},
        {false, 2, "Level_Up", 19},    {false, 3, "Level_Up", {}},    {true, 0, "Daily_Login", 17},
        {false, 0, "Daily_Login", 18}, {false, 1, "Daily_Login", 18}, {false, 2, "Daily_Login", 20},
        {true, 1, "Enter_SM", 1},      {false, 1, "Enter_SM", 20},    {false, 2, "Enter_SM", 22},
        {true, 0, "Paying", 9},        {false, 0, "Paying", 28},      {false, 2, "Paying", 30},
        {false, -1, "Paying", {}},     {true, 0, "Start", {}},
    };
    std::vector<FunnelStep> funnel;
    MyPartnerSDK::WatchFunnel([&](const FunnelStep& step) { funnel.push_back(step); });
    InGameManager::IS_FIRST_JOURNEY = true;
    for (const Case& test : cases) {
        GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST = test.supermarketFirst;
        InGameManager::FIRST_JOURNEY_MODE = test.kind;
        // Cleared for each case, so a step left over from the previous one cannot satisfy this
        // one.
        funnel.clear();
        GameTracking::Track_PlayedJourneyStep(test.step);
        const auto expected =
            test.number ? std::vector{FunnelStep{"FirstJourney", test.step, *test.number}} : std::vector<FunnelStep>{};
        EXPECT_EQ(funnel, expected) << test.step << " in journey " << test.kind << ", supermarket first "
                                    << test.supermarketFirst;
    }
    // Cases without a funnel number are included in this total: a first-play step is sent even
    // when the funnel gets nothing.
    EXPECT_EQ(Sent("first_play_step").size(), std::size(cases)) << "each also as a first-play step";

    // Outside the first journey both the funnel and the first-play event must stay silent.
    InGameManager::IS_FIRST_JOURNEY = false;
    GameTracking::Track_PlayedJourneyStep("Level_Up");
    EXPECT_THAT(funnel, IsEmpty());
    EXPECT_EQ(Sent("first_play_step").size(), std::size(cases));
}

TEST_F(AttributionEvents, RewardMilestonesAreNumberedExceptTheFirst) {
    DBUserProperty& progress = CreatePlayer();
    StartSdk();
    // A count of 1 gives the bare name. Other counts are appended with at least two digits, so 0
    // becomes 00 and 123 stays as it is.
    const std::pair<int, const char*> cases[] = {
        {1, "complete_rwd"}, {0, "complete_rwd_00"}, {123, "complete_rwd_123"}};
    for (const auto& [count, name] : cases) {
        progress.ad_rewarded_video_watched = count;
        MyPartnerBridge_Tracking::LogCompleteRewardAdsUA();
        EXPECT_EQ(Sent(name, "attribution").size(), 1u) << name;
    }
}

TEST_F(AttributionEvents, ConversionDataWithAMissingFieldStillReportsTheCampaign) {
    Local().attribution.conversionData =
        R"({"media_source": "ads", "match_type": "id", "campaign": "spring", "cost": 2})";
    MyAppsFlyer& attribution = MyAppsFlyer::getInstance();
    // Starting before InitSDK must have no effect, so no conversion data arrives here.
    attribution.StartSDK();
    Step(3);
    EXPECT_THAT(Sent("conversion_data"), IsEmpty());

    attribution.InitSDK();
    attribution.StartSDK();
    Step(3);
    // Text that cannot be parsed is dropped without an event, which leaves the one conversion_data
    // line from the real data.
    attribution.onConversionDataSuccess("not JSON");
    EXPECT_THAT(Lines("conversion_data"), ElementsAre("media_source='ads' match_type='id' campaign='spring' cost=2"));
    // The campaign event renames its fields: medium is taken from match_type and source from
    // media_source.
    EXPECT_THAT(Lines("campaign_details"), ElementsAre("medium='id' source='ads' campaign='spring'"));

    attribution.TrackAppsFlyerPurchaseEvent({"no_ads", true, 1.99, "EUR"});
    ApplicationConfig::ENABLE_ATTRIBUTION = false;
    attribution.TrackAppsFlyerPurchaseEvent({"unseen"});
    // The revenue sent is 0.63 of the price: 1.99 times 0.63 is 1.2537. The second purchase is
    // missing because attribution was switched off before it.
    EXPECT_THAT(Lines("af_purchase", "attribution"),
                ElementsAre("af_revenue='1.2537' af_content_id='no_ads' af_currency='EUR'"));
}

}  // namespace
}  // namespace scoop
