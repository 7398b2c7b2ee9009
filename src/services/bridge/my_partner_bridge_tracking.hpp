/*
 * Declares the names and entry points for the game's analytics. Callers use the functions that
 * post records or the ones ending in UA, which build an event name from EventNameUA; the Send
 * functions are the raw way out, and the ads bridge also uses one of them directly. The member
 * functions are static and the class holds no state, so there is no object to create first.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/ads_analytics/events/event_catalogue.hpp"

namespace scoop {

// The user-acquisition events; a member's name begins the event's name.
NAMED_ENUM(EventNameUA, start_level, complete_level, complete_tut_gameplay, complete_tut_booster, complete_rwd,
           video_rewarded, paid_ad_impression, use_booster_ua, click_icon_shortcut_ua, earn_virtual_currency_ua,
           show_interstitial = 51);
// Several names also occur in EventNameUA, some at another position: complete_level is first here
// and second there. Convert between the two by name, not by value.
NAMED_ENUM(BridgeEventName, complete_level, tutorial_begin, tutorial_complete, complete_tut_booster, complete_rwd,
           paid_ad_impression, complete_scene_time);

// Fills and posts the publisher SDK's analytics records, which wait in its queue until analytics is ready, and sends
// the user-acquisition events, which are bare names and do not wait.
class MyPartnerBridge_Tracking {
public:
    using EventNameEnum = BridgeEventName;

    // Also called around interstitials and rewarded videos: with the advertisement's name before,
    // and the caller's scene after.
    static void SetCurrentScreenName(const std::string& screen);
    // Sends the start_level event too, so calling LogStartLevelUA for the same start would send it
    // twice.
    static void LogLevelStart(int level, bool isFirstPlay, sdk::StartLevelType type, const std::string& continueWith,
                              int continueTimes);
    // Sends the complete_level event too, through LogCompleteLevelUA.
    static void LogLevelEnd(int level, int useBoosterCount, bool success, int playTime, bool isFirstPlay,
                            const std::string& loseCause, int moveCount, int score, int defaultTime,
                            const std::string& continueWith, int continueTimes);
    static void LogLevelUp(int level);
    static void LogUseBooster(int level, const std::string& name);
    static void LogEventTutorialStart(const std::string& placement, int step);
    static void LogEventTutorialFinish(const std::string& placement, int step);
    static void LogShowRate(sdk::ShowRateOpenBy who, sdk::ShowRateAction value);
    static void ClickIcon(const std::string& icon, const std::string& placement);
    static void LogEarnCurrency(const std::string& resourceName, const std::string& resourceType, int value,
                                const std::string& placement, const std::string& source,
                                const std::string& spendItemType, const std::string& spendItemId, bool isFirstBuy);
    static void LogSpendCurrency(const std::string& resourceName, const std::string& resourceType, int value,
                                 const std::string& screen, const std::string& placement,
                                 const std::string& earnItemType, const std::string& earnItemId);
    static void LogCompleteSceneTime(int level, int milliseconds, const std::string& placement);
    static void LogOpenShop(int level, const std::string& placement);
    static void LogShowUI(const std::string& openBy, int level, const std::string& name, const std::string& screen,
                          const std::string& placement, const std::string& action);
    static void LogBuyShopItem(const std::string& itemType, const std::string& itemId, float value,
                               const std::string& currency, bool isFirstBuy);
    // Takes seconds; the record holds whole milliseconds.
    static void LogSpentTime(int level, const std::string& name, const std::string& screen,
                             const std::string& placement, float seconds);

    static void LogStartLevelUA(int level);
    static void LogCompleteLevelUA(int level);
    // Takes its number from the saved count of rewarded videos, while LogCompleteRewardAds gets it
    // from the caller.
    static void LogCompleteRewardAdsUA();
    static void LogShowRewardAdsUA();
    static void LogShowAdsUA();
    static void LogCompleteRewardAds(int times);

    // The values are optional; the level and count events of this class go out without them.
    static void SendEventAF(const std::string& name, const sdk::EventValues& values = {});
    static void SendEventFireBase(const std::string& name);
    static void SendEventFireBase(const std::string& name, const std::vector<sdk::LogParameter>& parameters);
};

}  // namespace scoop
