/*
 * Turns the game's calls into analytics events and user properties. The named log methods pick a
 * code and parameters and go through LogEvent, which writes a debug line and posts to EventOutbox.
 * FirebaseLogEvent goes round the outbox to the platform service, so Flush and GetLastEvents do
 * not cover it. User properties and the user id also go directly to the platform. These direct
 * calls are dropped, not kept for later, while the platform has not started.
 */
#include "services/analytics/travin_tracking.hpp"

#include "data/records/db_game_data.hpp"
#include "data/records/db_shop_item.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "foundation/application_config.hpp"
#include "foundation/simple_log.hpp"
#include "platform/analytics.hpp"
#include "platform/platform.hpp"
#include "services/analytics/event_outbox.hpp"

namespace scoop {
namespace {

namespace Code = TravinTrackingCode;

// The values are turned into texts inside the check, so that work is skipped when SHOW_LOG is off.
void WriteDebugLine(const std::string& eventName, const EventData& data) {
    if (ApplicationConfig::SHOW_LOG) SimpleLog::LogEvent("Tracking: " + eventName, data.ToTexts());
}

// Shared by the four reward events, from the question to the watched ad, so that they keep the
// same parameter keys and can be compared in reports.
void LogAdReward(const char* eventName, const std::string& location, int gold, int ruby) {
    TravinTracking::LogEvent(eventName, {{"ad_location", location}, {"gold_receive", gold}, {"ruby_receive", ruby}});
}

// The showing, clicking and purchase of an offer and the shop purchase all send the same offer_id
// key, which lets reports follow one offer through these events.
void LogOffer(const char* eventName, const std::string& offerId) {
    TravinTracking::LogEvent(eventName, {{"offer_id", offerId}});
}

}  // namespace

// The debug line is written before the post, on the caller's thread. It shows that the event was
// logged, not that it was sent.
void TravinTracking::LogEvent(const std::string& eventName, const EventData& customData) {
    WriteDebugLine(eventName, customData);
    EventOutbox::Post(eventName, customData);
}

void TravinTracking::FirebaseLogEvent(const std::string& name, const EventData& data) {
    WriteDebugLine(name, data);
    // Tested after the debug line, so an event logged before the platform starts leaves a line but
    // is not sent.
    if (!platform::IsStarted()) return;
    platform::AnalyticsParameters parameters;
    for (const auto& [key, text] : data.ToTexts()) parameters.push_back({key, text});
    // The lambda captures the name and parameters by reference, so it must finish before this
    // method returns.
    RunCallback("analytics event", [&] { platform::Analytics().LogEvent(name, parameters); });
}

void TravinTracking::Flush() { EventOutbox::Drain(); }

std::vector<std::string> TravinTracking::GetLastEvents() { return EventOutbox::LastEvents(); }

void TravinTracking::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
    // Both tests must pass. The list is asked on each call, so a newly assigned list takes effect
    // from the next property on, without resending earlier ones.
    if (!platform::IsStarted() || !UserProperty::ENABLE_PROPERTIES.Contains(key)) return;
    RunCallback("user property", [&] { platform::Analytics().SetUserProperty(key, value); });
}

void TravinTracking::SetUserId(const std::string& userId) {
    // An id given before the platform has started is not remembered, so the caller has to set it
    // again afterwards.
    if (platform::IsStarted()) platform::Analytics().SetUserId(userId);
}

void TravinTracking::LogScreen(const std::string& screenName, const std::string& fromScreen) {
    // With SHOW_LOG on, a screen change leaves two lines: this one and the one LogEvent writes.
    if (ApplicationConfig::SHOW_LOG) SimpleLog::Log("Log screen", screenName, fromScreen);
    LogEvent("screen_view", {{"from_screen", fromScreen}, {"screen_name", screenName}});
}

void TravinTracking::LogErrorCode(int errorCode) { LogEvent(Code::show_error, {{"error_code", errorCode}}); }

void TravinTracking::LogLinkFbSuccess(const std::string& location) {
    LogEvent(Code::link_fb_success, {{"location", location}});
}

void TravinTracking::LogClickLoginFB(const std::string& location) {
    LogEvent(Code::click_login_facebook, {{"location", location}});
}

void TravinTracking::LogAdEvent(const std::string& eventName, const std::string& buttonName,
                                const EventData& customData) {
    // The parameters are gathered in a new EventData, so the caller's customData is left as it
    // was.
    EventData data{{"button_name", buttonName}};
    data.AddAll(customData);
    // This line does not depend on SHOW_LOG here, unlike the debug line from LogEvent.
    Log::Info("Ad event {}->{}", eventName, buttonName);
    LogEvent(eventName, data);
}

void TravinTracking::LogWatchAdReward(const std::string& location, int gold, int ruby) {
    LogAdReward(Code::watch_ad_reward, location, gold, ruby);
}

void TravinTracking::LogAskWatchAdReward(const std::string& location, int gold, int ruby) {
    LogAdReward(Code::ask_watch_reward, location, gold, ruby);
}

void TravinTracking::LogAskWatchAdOk(const std::string& location, int gold, int ruby) {
    LogAdReward(Code::ask_watch_reward_ok, location, gold, ruby);
}

void TravinTracking::LogAskWatchAdCancel(const std::string& location, int gold, int ruby) {
    LogAdReward(Code::ask_watch_reward_cancel, location, gold, ruby);
}

void TravinTracking::LogAdRetry(int time) { LogEvent(Code::retry_ad, {{"retry_time", time}}); }

void TravinTracking::ShowAdNetwork(const std::string& network) {
    LogEvent(Code::show_ad_network, {{"network", network}});
}

void TravinTracking::LogShowShop() { LogEvent(Code::scene_shop); }

void TravinTracking::ClickBtnShop() { LogEvent(Code::click_shop); }

void TravinTracking::LogShopItemClick(const DBShopItem& item) {
    // This is the price in the item's own data, while LogShopBuyItem sends the price its caller
    // passes, such as a daily status price. An item listed at 100 and sold at 80 shows 100 in the
    // click and 80 in the purchase.
    LogEvent(Code::shop_item_click, {{"item_id", item.name_code}, {"item_price", item.data.price}});
}

void TravinTracking::LogShopBuyItem(const DBShopItem& item, double price, const EventValue& priceUnit) {
    LogEvent(Code::shop_buy_item,
             {{"item_id", item.name_code}, {"item_price", price}, {"price_unit", priceUnit}, {"box", item.box}});
}

void TravinTracking::LogShopPurchase(const std::string& shopOfferNameCode) {
    LogOffer(Code::shop_purchase_item, shopOfferNameCode);
}

void TravinTracking::ClickOffer(const std::string& shopItemNameCode) { LogOffer(Code::click_offer, shopItemNameCode); }

void TravinTracking::LogOfferShow(const std::string& shopOfferNameCode) {
    LogOffer(Code::show_offer, shopOfferNameCode);
}

void TravinTracking::LogOfferPurchase(const std::string& shopOfferNameCode) {
    LogOffer(Code::purchase_offer, shopOfferNameCode);
}

void TravinTracking::LogPurchaseEvent(const std::string& eventName, const EventData& eventData,
                                      const PurchaseItemData& purchaseItemData) {
    // The validity flag is printed, not tested, so an invalid purchase also leaves a line.
    SimpleLog::Log("IAP: log purchase", eventName, purchaseItemData.isValid, purchaseItemData.productId,
                   purchaseItemData.price, purchaseItemData.currencyCode);
}

}  // namespace scoop
