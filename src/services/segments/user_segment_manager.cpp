/*
 * Sorts the player into a segment and derives the difficulty, bonus and ad settings from it.
 * CheckMyUserSegment drives the work: it refreshes the country switches, lets Decide choose by
 * purchases, days, videos or country, recomputes the settings, and saves and reports only when the
 * segment differs from the stored one. Decide also reads the stored segment, so the result of one
 * check steers the next. Limits and country lists come from the configuration, with built-in
 * values passed as defaults.
 */
#include "services/segments/user_segment_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "content/config/application_manager.hpp"
#include "data/db_helper.hpp"
#include "data/enums/my_user_segment.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_user_property.hpp"
#include "data/server/api_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

using enum MyUserSegment;

// Each prefix is completed with the name of a segment, as in "segment_D3_IAP_Minnow". The
// first-week limits also serve settled spenders after day 7.
constexpr char kFirstDays[] = "segment_D3_";
constexpr char kFirstWeek[] = "segment_D7_";
constexpr char kLater[] = "segment_after_D7_";

// The value at which a segment ends.
int Limit(const char* period, MyUserSegment segment, int builtIn) {
    // The enum name is part of the key, so renaming a segment in the code cuts it off from its
    // configured limit and leaves the built-in one.
    return DBHelper::GetConfigInt(period + EnumName(segment), builtIn);
}

// Limits are exclusive upper ends. With the built-in values, 9.99 dollars make a minnow, 10 a
// dolphin and 40 a whale.
MyUserSegment NewSpenderSegment(const char* period, double dollars) {
    if (dollars < Limit(period, IAP_Minnow, 10)) return IAP_Minnow;
    return dollars < Limit(period, IAP_Dolphin, 40) ? IAP_Dolphin : IAP_Whale;
}

// With the built-in limits, 70 dollars in four purchases give IAP_Dolphin and the same sum in
// three gives IAP_Whale. From 80 dollars on, the number of purchases no longer matters.
MyUserSegment SettledSpenderSegment(double dollars, int purchases) {
    if (dollars < Limit(kFirstWeek, IAP_Minnow, 30)) return IAP_Minnow;
    if (dollars < Limit(kFirstWeek, IAP_Dolphin, 60)) return IAP_Dolphin;
    // Just below the whale's sum, many small purchases make a dolphin and a few large ones a whale.
    return dollars < Limit(kFirstWeek, IAP_Whale, 80) && purchases >= 4 ? IAP_Dolphin : IAP_Whale;
}

MyUserSegment FirstWeekAdSegment(int videos) {
    // The test for less than one video stands apart from the limit, so a player without videos
    // stays Ad_NonValue even if the limit is configured as 0.
    if (videos < 1 || videos < Limit(kFirstWeek, Ad_NonValue, 10)) return Ad_NonValue;
    if (videos < Limit(kFirstWeek, Ad_ExploreGame, 40)) return Ad_ExploreGame;
    return videos < Limit(kFirstWeek, Ad_AddictedAds, 60) ? Ad_AddictedAds : Ad_SpamAds;
}

// With the built-in limits, 0 videos give Ad_ExploreGame, 1 to 19 Ad_NonValue, 20 to 49
// Ad_ExploreGame, 50 to 79 Ad_AddictedAds and 80 or more Ad_SpamAds.
MyUserSegment LaterAdSegment(int videos) {
    // Whoever stays for a week without any video counts as exploring.
    if (videos != 0 && videos < Limit(kLater, Ad_NonValue, 20)) return Ad_NonValue;
    if (videos < Limit(kLater, Ad_ExploreGame, 50)) return Ad_ExploreGame;
    return videos < Limit(kLater, Ad_AddictedAds, 80) ? Ad_AddictedAds : Ad_SpamAds;
}

bool IsNewPlayer(const DBUserProperty& progress) {
    // Any configured text other than "day", in whatever case, makes the check count sessions
    // instead of login days.
    const bool countsDays =
        StringUtils::ToLower(DBHelper::GetConfigString("user_segment_check_tier_time_type", "day")) == "day";
    // The limit is inclusive: with the default of 3, the third day or session still counts as new.
    return (countsDays ? progress.login_day_count : progress.session_count) <=
           DBHelper::GetConfigInt("user_segment_check_tier_time", 3);
}

// The event's field names differ from the record's: "rev_iap_all" is usd_spent, "count_iap_all" is
// purchase_count and "count_reward_all" is ad_rewarded_video_watched.
void ReportChange(MyUserSegment oldSegment, MyUserSegment newSegment, const char* changeType,
                  const DBUserProperty& progress) {
    TravinTracking::LogEvent("segment_change", {{"old_segment", oldSegment},
                                                {"current_segment", newSegment},
                                                {"change_type", changeType},
                                                {"login_day_count", progress.login_day_count},
                                                {"rev_reward_3", progress.rev_ad_video_D3},
                                                {"rev_reward_7", progress.rev_ad_video_D7},
                                                {"rev_reward_all", progress.rev_ad_video_all},
                                                {"count_reward_3", progress.count_ad_video_D3},
                                                {"count_reward_7", progress.count_ad_video_D7},
                                                {"count_reward_all", progress.ad_rewarded_video_watched},
                                                {"rev_inter_3", progress.rev_ad_inter_D3},
                                                {"rev_inter_7", progress.rev_ad_inter_D7},
                                                {"rev_inter_all", progress.rev_ad_inter_all},
                                                {"count_inter_3", progress.count_ad_inter_D3},
                                                {"count_inter_7", progress.count_ad_inter_D7},
                                                {"count_inter_all", progress.ad_inter_watched},
                                                {"rev_iap_3", progress.rev_iap_D3},
                                                {"rev_iap_7", progress.rev_iap_D7},
                                                {"rev_iap_all", progress.usd_spent},
                                                {"count_iap_3", progress.count_iap_D3},
                                                {"count_iap_7", progress.count_iap_D7},
                                                {"count_iap_all", progress.purchase_count}});
}

// Holds for the purchase itself and the next two wins, so for 0, 1 and 2. A negative count never
// matches.
bool JustBought(int winsAfterPurchase) { return winsAfterPurchase >= 0 && winsAfterPurchase <= 2; }

}  // namespace

const std::vector<std::string>& UserSegmentManager::CountryList::Codes() {
    // The first use fixes the list for the life of this object; configuration values that arrive
    // later are not picked up. As the list is not rebuilt, the returned reference stays valid.
    if (!codes) {
        codes = StringUtils::Split(StringUtils::ToLower(DBHelper::GetConfigString(key, builtIn)), ',');
        // An empty piece would match a device whose country is unknown.
        std::erase(*codes, "");
    }
    return *codes;
}

bool UserSegmentManager::CountryList::Contains(const std::string& countryCode) {
    // The list is already in lower case, so only the argument is converted and "US" matches "us".
    return std::count(Codes().begin(), Codes().end(), StringUtils::ToLower(countryCode)) > 0;
}

MyUserSegment UserSegmentManager::CheckMyUserSegment() {
    m_EnableInterstitialAdByCountry = CheckEnableInterstitialByCountry();
    m_EnableBannerAdByCountry = CheckEnableBannerByCountry();
    // Set before the guard, so an early return leaves no segment of an earlier login behind. The
    // monetize settings are not reset there and keep their last value.
    m_CurUserSegment = Ad_NonValue;
    const auto gameData = DBHelper::GetGameData();
    if (!APIHelper::IsLoggedIn() || !gameData) return m_CurUserSegment;

    // A reference into the record, so the segment set below is part of what SaveGameData stores.
    // The old segment has to be read before that, for the comparison and for the event.
    DBUserProperty& progress = gameData->data;
    const MyUserSegment oldSegment = progress.GetUserSegement();
    const Decision decision = Decide(*gameData);
    SimpleLog::Log(
        fmt::format("User Segment: - old: {} - new: {}- login day count {} - ad watched: {} - purchase count: {} - "
                    "purchase value: {} USD",
                    EnumName(oldSegment), EnumName(decision.segment), progress.login_day_count,
                    progress.ad_rewarded_video_watched, progress.purchase_count, progress.usd_spent));
    m_CurUserSegment = decision.segment;
    // Recomputed even when the segment stays the same, because the chapter, the streaks and the
    // wins since a purchase also shape the result.
    m_UserSegmentMonetizeAction = CalcDifficultyByUserSegment(
        decision.segment, UserData::GetCurWorldID(), progress.count_seri_lose, progress.count_seri_win,
        progress.count_win_after_purchase, progress.count_win_after_purchase_10_usd);
    if (decision.segment != oldSegment) {
        progress.SetUserSegment(decision.segment);
        DBHelper::SaveGameData(*gameData, true);
        ReportChange(oldSegment, decision.segment, decision.changeType, progress);
    }
    return m_CurUserSegment;
}

// Purchases choose the branch and login days the rule within it. The text returned beside the
// segment becomes "change_type" in the event and has no influence on the choice.
UserSegmentManager::Decision UserSegmentManager::Decide(const DBGameData& gameData) {
    const DBUserProperty& progress = gameData.data;
    const int days = progress.login_day_count;
    // This is the outcome of the previous check. The "NonSpenderToIAP>D7" rule therefore applies
    // once: it stores an IAP segment, and the next check goes on to the settled limits.
    const bool wasNonSpender = CheckIsNonSpenderSegment(progress.GetUserSegement());
    if (progress.purchase_count <= 0) {
        // Comes before the tests on days, so a new player without purchases gets a country tier
        // whatever the number of videos watched.
        if (IsNewPlayer(progress)) return {GetDefaultUserSegmentByCountry(), "Tier"};
        if (days <= 7) return {FirstWeekAdSegment(progress.ad_rewarded_video_watched), "NonSpender<D7"};
        if (wasNonSpender) return {LaterAdSegment(progress.ad_rewarded_video_watched), "NonSpender>D7"};
    } else {
        const double dollars = progress.usd_spent;
        if (days <= 3) return {NewSpenderSegment(kFirstDays, dollars), "IAP<D3"};
        if (days <= 7) return {SettledSpenderSegment(dollars, progress.purchase_count), "IAP<D7"};
        if (wasNonSpender) return {NewSpenderSegment(kLater, dollars), "NonSpenderToIAP>D7"};
        if (dollars > 0) return {SettledSpenderSegment(dollars, progress.purchase_count), "IAP>D7"};
    }
    // Reached after day 7 by a player without purchases whose stored segment is a tier or IAP one,
    // and by such a buyer whose spent sum is not above 0.
    return {Ad_NonValue, ""};
}

const MyUserSegmentMonetizeAction& UserSegmentManager::GetUserSegmentMonetizeAction() {
    // The check leaves the settings empty when there is no login or no game data. They are then
    // computed from fixed arguments, so the dereference below is valid, and kept until a complete
    // check replaces them.
    if (!m_UserSegmentMonetizeAction) CheckMyUserSegment();
    if (!m_UserSegmentMonetizeAction)
        m_UserSegmentMonetizeAction = CalcDifficultyByUserSegment(m_CurUserSegment, 1, 0, 0, 0, 0);
    return *m_UserSegmentMonetizeAction;
}

MyUserSegmentMonetizeAction UserSegmentManager::CalcDifficultyByUserSegment(MyUserSegment userSegment, int chapter,
                                                                            int countSeriLose, int countSeriWin,
                                                                            int countWinAfterPurchase,
                                                                            int countWinAfterPurchase10USD) {
    // Relies on the enum names: a new country tier needs "Tier" in its name, or a recent purchase
    // bypasses its case in the switch.
    const bool isTier = EnumName(userSegment).find("Tier") != std::string::npos;
    // This return skips the whole switch, so an Ad_NonValue player who has just bought also loses
    // the interstitials and the patrol bonus of that segment.
    if (!isTier && JustBought(countWinAfterPurchase)) return {.m_Difficulty = 0.9f};
    switch (userSegment) {
        case Tier_Whale:
            // The larger purchase is tested first and gives 0.8 in any chapter. Otherwise chapter
            // 1 gives 0.9, chapters 2 to 4 give 1.1 and later ones 1.0.
            if (JustBought(countWinAfterPurchase10USD)) return {.m_Difficulty = 0.8f};
            if (chapter <= 1) return {.m_Difficulty = 0.9f};
            return {.m_Difficulty = chapter <= 4 ? 1.1f : 1.0f};
        case Tier_Dolphin: return {.m_Difficulty = JustBought(countWinAfterPurchase) ? 0.9f : 1.0f};
        case Tier_Minnow: return {.m_Difficulty = chapter <= 5 ? 1.2f : 1.1f};
        case Tier_NonSpender: return {.m_Difficulty = chapter <= 3 ? 1.2f : 1.0f, .m_Focus_AdsChestShop = true};
        case Ad_NonValue:
            return {
                .m_Difficulty = 1.2f, .m_ResourceBonus_Patrol = 0.3f, .m_ShowAd_Inter = true, .m_ShowAd_AppOpen = true};
        case Ad_ExploreGame: return {.m_Difficulty = 1.15f, .m_ShowAd_AppOpen = true};
        case Ad_AddictedAds: return {.m_Difficulty = 1.1f, .m_Focus_RemoveAds = true};
        case Ad_SpamAds: return {.m_Difficulty = 1.2f, .m_ResourceBonus_Shop = 0.2f, .m_Focus_RemoveAds = true};
        case IAP_Minnow: return {.m_Difficulty = 1.1f, .m_ResourceBonus_Shop = 0.2f};
        // One lost game in a row is enough to ease a dolphin's game, while a whale's stays eased
        // until the second win in a row.
        case IAP_Dolphin: return {.m_Difficulty = countSeriLose >= 1 ? 0.9f : 1.0f};
        case IAP_Whale: return {.m_Difficulty = countSeriWin <= 1 ? 0.9f : 1.0f};
        default: return {};
    }
}

const std::string& UserSegmentManager::ReadCountryCode() {
    // Read anew on each call, so a code set by SetCountryCodeByTier takes effect at once.
    return m_CountryCode = ApplicationManager::GetCountryCode();
}

// A country that is unknown or not listed leaves the ads on.
bool UserSegmentManager::CheckEnableInterstitialByCountry() { return !m_DisableInter.Contains(ReadCountryCode()); }

bool UserSegmentManager::CheckEnableBannerByCountry() { return !m_DisableBanner.Contains(ReadCountryCode()); }

MyUserSegment UserSegmentManager::GetDefaultUserSegmentByCountry() {
    return GetDefaultUserSegmentByCountry(ReadCountryCode());
}

MyUserSegment UserSegmentManager::GetDefaultUserSegmentByCountry(const std::string& countryCode) {
    if (countryCode.empty()) return Tier_NonSpender;
    // The first match wins: a country listed in two tiers belongs to the earlier one.
    for (Tier& tier : m_Tiers)
        if (tier.countries.Contains(countryCode)) return tier.segment;
    return Tier_NonSpender;
}

void UserSegmentManager::SetCountryCodeByTier(MyUserSegment segment) {
    std::string code;
    // A segment without a tier of its own, such as Tier_NonSpender, or with an empty list leaves
    // the code empty. The code must be set before the check, which reads it again.
    for (Tier& tier : m_Tiers)
        if (tier.segment == segment && !tier.countries.Codes().empty()) code = tier.countries.Codes().front();
    ApplicationManager::SetCountryCode(code);
    CheckMyUserSegment();
}

bool UserSegmentManager::CheckIsNonSpenderSegment(MyUserSegment userSegment) {
    // Relies on the order of the enum: a value inserted between Ad_NonValue and Ad_SpamAds becomes
    // a non-spender too.
    return userSegment == Unknow || (userSegment >= Ad_NonValue && userSegment <= Ad_SpamAds);
}

MyUserSegment UserSegmentManager::GetUserSegment(const DBGameData* gameData) {
    return gameData ? gameData->data.GetUserSegement() : Unknow;
}

}  // namespace scoop
