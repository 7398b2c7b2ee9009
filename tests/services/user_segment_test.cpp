/*
 * Checks how a player's segment follows from login days, purchases, dollars, rewarded videos and
 * country, and how the segment then sets advertising and difficulty. The tests edit the progress
 * of the player created by the fixture, and the manager reads it back. A check before LogIn still
 * computes a segment but neither stores nor reports it. Country rules come from the server config,
 * so that is set before the question is asked.
 */
#include "content/config/application_manager.hpp"
#include "data/server/api_helper.hpp"
#include "services/segments/user_segment_manager.hpp"
#include "services/services_test.hpp"

namespace scoop {
namespace {

using enum MyUserSegment;

class UserSegments : public ServicesTest {
protected:
    static void LogIn() { APIHelper::SetPlayerToken(DBHelper::GetPlayerId() + "|token"); }

    DBUserProperty& progress = CreatePlayer();
    UserSegmentManager& manager = UserSegmentManager::getInstance();
};

TEST_F(UserSegments, FollowDaysPurchasesAndVideos) {
    // The stored segment is put in the save before the check; the expected one must be both
    // returned and saved. The change type is the text sent with the event.
    struct Case {
        int day, purchases;
        float dollars;
        int videos;
        MyUserSegment stored, expected;
        const char* changeType;
    };
    // Purchases count differently by day: 15 dollars in one purchase gives IAP_Dolphin on day 3
    // but IAP_Minnow on day 4. The number of purchases matters as well as the sum: on day 5, 70
    // dollars over four purchases gives IAP_Dolphin, over three IAP_Whale. On day 8 the stored
    // segment also counts, so the same 15 dollars gives IAP_Dolphin after Ad_SpamAds and
    // IAP_Minnow after Tier_Whale.
    const Case cases[] = {
        {2, 0, 0, 0, Unknow, Tier_Minnow, "Tier"},
        {2, 1, 9, 0, Unknow, IAP_Minnow, "IAP<D3"},
        {3, 1, 15, 0, Unknow, IAP_Dolphin, "IAP<D3"},
        {3, 1, 40, 0, Unknow, IAP_Whale, "IAP<D3"},
        {4, 1, 15, 0, Unknow, IAP_Minnow, "IAP<D7"},
        {5, 4, 70, 0, Unknow, IAP_Dolphin, "IAP<D7"},
        {5, 3, 70, 0, Unknow, IAP_Whale, "IAP<D7"},
        {7, 9, 80, 0, Unknow, IAP_Whale, "IAP<D7"},
        {4, 0, 0, 0, Unknow, Ad_NonValue, "NonSpender<D7"},
        {7, 0, 0, 45, Unknow, Ad_AddictedAds, "NonSpender<D7"},
        {8, 0, 0, 0, Ad_NonValue, Ad_ExploreGame, "NonSpender>D7"},
        {8, 0, 0, 5, Unknow, Ad_NonValue, "NonSpender>D7"},
        {8, 0, 0, 85, Ad_NonValue, Ad_SpamAds, "NonSpender>D7"},
        {8, 1, 15, 0, Ad_SpamAds, IAP_Dolphin, "NonSpenderToIAP>D7"},
        {8, 1, 15, 0, Tier_Whale, IAP_Minnow, "IAP>D7"},
        {8, 0, 0, 85, Tier_Whale, Ad_NonValue, ""},
    };
    LogIn();
    ApplicationManager::SetCountryCode("vn");
    for (const Case& row : cases) {
        // The pointer difference is the row's index, which is printed with a failure.
        SCOPED_TRACE(&row - cases);
        // Without this, at(0) below would find the event of an earlier row.
        Local().journal.Clear();
        progress.login_day_count = row.day;
        progress.purchase_count = row.purchases;
        progress.usd_spent = row.dollars;
        progress.ad_rewarded_video_watched = row.videos;
        progress.SetUserSegment(row.stored);

        EXPECT_EQ(manager.CheckMyUserSegment(), row.expected);
        EXPECT_EQ(Saved().data.GetUserSegement(), row.expected);
        EXPECT_EQ(Sent("segment_change").at(0).Text("change_type"), row.changeType);
    }
}

TEST_F(UserSegments, AreStoredAndReportedOnlyForAChangeAfterLogin) {
    EXPECT_EQ(manager.CheckMyUserSegment(), Ad_NonValue);
    EXPECT_EQ(progress.GetUserSegement(), Unknow);

    LogIn();
    SetServerConfig({{"country_tier_2", "PE,CL"}});
    // The tier's list is "PE,CL"; the manager takes its first entry in lower case, and the next
    // check gives that tier.
    manager.SetCountryCodeByTier(Tier_Dolphin);
    EXPECT_EQ(manager.m_CountryCode, "pe");
    EXPECT_EQ(manager.CheckMyUserSegment(), Tier_Dolphin);
    // Two checks have run, but the one before login sent nothing.
    EXPECT_EQ(Sent("segment_change").size(), 1u);
}

TEST_F(UserSegments, AnUnknownCountryIsInNoList) {
    // The trailing comma leaves an empty entry when the list is split, and a player whose country
    // is not known must not match it.
    SetServerConfig({{"country_disable_inter", "US,"}});
    EXPECT_TRUE(manager.CheckEnableBannerByCountry());
    EXPECT_TRUE(manager.CheckEnableInterstitialByCountry());
    EXPECT_EQ(manager.GetDefaultUserSegmentByCountry(), Tier_NonSpender);
    ApplicationManager::SetCountryCode("US");
    EXPECT_FALSE(manager.CheckEnableInterstitialByCountry());
}

TEST_F(UserSegments, AFreshPurchaseEasesEverySegmentButTheTiers) {
    using Tuning = MyUserSegmentMonetizeAction;
    // Only the segment and the wins after a purchase vary here. Two wins after a purchase give
    // Ad_SpamAds an easier 0.9, while Tier_Whale stays at 1.1; with -1 the focus turns to removing
    // ads.
    const auto tuning = [](MyUserSegment segment, int winsAfterPurchase) {
        return UserSegmentManager::CalcDifficultyByUserSegment(segment, 3, 0, 0, winsAfterPurchase, -1);
    };
    EXPECT_EQ(tuning(Ad_SpamAds, 2), Tuning{.m_Difficulty = 0.9f});
    EXPECT_TRUE(tuning(Ad_SpamAds, -1).m_Focus_RemoveAds);
    EXPECT_EQ(tuning(Tier_Whale, 2), Tuning{.m_Difficulty = 1.1f});
}

}  // namespace
}  // namespace scoop
