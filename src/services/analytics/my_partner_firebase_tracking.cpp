/*
 * Turns level, currency and advertisement moments into named analytics events. The level and
 * advertisement calls go straight to TravinTracking::LogEvent, which posts them to the event
 * outbox. The two currency calls share one helper that logs the event and then hands the same
 * amount to MyPartnerSDK::ResourceLog. The tester check sits only on that second route, so a
 * tester's currency events are still posted by the first.
 */
#include "services/analytics/my_partner_firebase_tracking.hpp"

#include "data/game_enums.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "services/analytics/travin_tracking.hpp"

namespace scoop {
namespace {

// The value is not negated for spending: the direction lies only in the event name and the flow,
// so a caller must pass a pair that agrees. Spending 50 at "shop" logs value 50 and source "shop",
// then records a Sink of 50 whose type, id and placement are all "shop".
void SendCurrency(const char* eventName, GameEnums::ResourceFlowType flow, const std::string& currencyName,
                  std::int64_t value, const std::string& source) {
    TravinTracking::LogEvent(eventName,
                             {{"virtual_currency_name", currencyName}, {"value", value}, {"source", source}});
    // The publisher's reports group by the source, so it stands for the currency's name and type there.
    MyPartnerSDK::ResourceLog(flow, source, source, "", value, source);
}

}  // namespace

void MyPartnerFirebaseTracking::TrackEvent_LevelStart(const std::string& level) {
    TravinTracking::LogEvent("level_start", {{"level", level}});
}

void MyPartnerFirebaseTracking::TrackEvent_LevelComplete(const std::string& level) {
    TravinTracking::LogEvent("level_complete", {{"level", level}});
}

void MyPartnerFirebaseTracking::TrackEvent_LevelFail(const std::string& level) {
    TravinTracking::LogEvent("level_fail", {{"level", level}});
}

void MyPartnerFirebaseTracking::TrackEvent_EarnVirtualCurrency(const std::string& currencyName, std::int64_t value,
                                                               const std::string& source) {
    SendCurrency("earn_virtual_currency", GameEnums::ResourceFlowType::Source, currencyName, value, source);
}

void MyPartnerFirebaseTracking::TrackEvent_SpendVirtualCurrency(const std::string& currencyName, std::int64_t value,
                                                                const std::string& source) {
    SendCurrency("spend_virtual_currency", GameEnums::ResourceFlowType::Sink, currencyName, value, source);
}

void MyPartnerFirebaseTracking::TrackEvent_AdsRewardLoad() { TravinTracking::LogEvent("ads_reward_load"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsRewardClick() { TravinTracking::LogEvent("ads_reward_click"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsRewardShowSuccess() {
    TravinTracking::LogEvent("ads_reward_show_success");
}

void MyPartnerFirebaseTracking::TrackEvent_AdsRewardShowFail() { TravinTracking::LogEvent("ads_reward_show_fail"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsRewardComplete() { TravinTracking::LogEvent("ads_reward_complete"); }

// The interstitial names begin with ad_inter_ and the rewarded ones with ads_reward_, so a report
// filter on one prefix does not find the other group.
void MyPartnerFirebaseTracking::TrackEvent_AdsInterLoadFail() { TravinTracking::LogEvent("ad_inter_load_fail"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsInterLoadSuccess() { TravinTracking::LogEvent("ad_inter_load_success"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsInterShow() { TravinTracking::LogEvent("ad_inter_show"); }

void MyPartnerFirebaseTracking::TrackEvent_AdsInterClick() { TravinTracking::LogEvent("ad_inter_click"); }

}  // namespace scoop
