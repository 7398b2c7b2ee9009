/*
 * Passes events to the platform's attribution service and feeds the service's answers back into
 * the analytics. InitSDK registers the four callbacks and StartSDK then starts the service, so
 * InitSDK has to come first. Callback text is parsed into EventData and logged through
 * TravinTracking, while the Track methods go the other way, mostly through Send. MayReport guards
 * both directions, and the two member flags keep setup and start from running twice.
 */
#include "services/analytics/my_apps_flyer.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/config/build_configs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/application_config.hpp"
#include "foundation/simple_log.hpp"
#include "platform/ads.hpp"
#include "platform/analytics.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "services/analytics/event_data.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "shell/game_utils.hpp"

namespace scoop {
namespace {

// The part of a price that is reported as revenue: a price of 100 is reported as 63.
constexpr double kNetRevenueShare = 0.63;

// Asked again at each report instead of being stored, so the answer follows the current tester
// state.
bool MayReport() { return ApplicationConfig::ENABLE_ATTRIBUTION && !GameUtils::IsTester(); }

void Send(const std::string& name, const platform::AttributionValues& values) {
    if (MayReport()) platform::Attribution().SendEvent(name, values);
}

// Integers are tested before numbers in general, because is_number also accepts them and would
// turn them into doubles. An array or object has no matching event value and is kept as its JSON
// text.
EventValue ToEventValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    return value.is_null() ? EventValue() : value.dump();
}

std::optional<EventData> ReadCallback(const char* label, const std::string& text) {
    if (!MayReport()) return std::nullopt;
    platform::Attribution().LogLine(label, text);
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the warning below. The raw text is already logged by then.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{}: the attribution data is not a JSON object", label);
        return std::nullopt;
    }
    EventData data;
    for (const auto& member : json.items()) data.Add(member.key(), ToEventValue(member.value()));
    return data;
}

}  // namespace

void MyAppsFlyer::InitSDK() {
    if (!ApplicationConfig::ENABLE_ATTRIBUTION || m_IsInited) return;
    // Turns a member function into a plain text callback. The callbacks hold this object's
    // address, so it must live as long as the service may call them.
    const auto receiver = [this](void (MyAppsFlyer::*callback)(const std::string&)) {
        return Guard([this, callback](const std::string& text) { (this->*callback)(text); });
    };
    const auto configs = BuildConfigs::NullableInstance();
    platform::Attribution().SetDebug(ApplicationConfig::TEST_MODE || ApplicationConfig::CHEAT_MODE);
    platform::Attribution().Initialize(
        configs->AppsFlyerDevKey, configs->AppsFlyerAppID,
        {receiver(&MyAppsFlyer::onConversionDataSuccess), receiver(&MyAppsFlyer::onConversionDataFail),
         receiver(&MyAppsFlyer::onAppOpenAttribution), receiver(&MyAppsFlyer::onAppOpenAttributionFailure)});
    m_IsInited = true;
}

// A call before InitSDK leaves m_IsStarted unset, so a later call can still start the service.
void MyAppsFlyer::StartSDK() {
    if (!ApplicationConfig::ENABLE_ATTRIBUTION || !m_IsInited || m_IsStarted) return;
    platform::Attribution().Start();
    m_IsStarted = true;
}

void MyAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    const std::optional<EventData> data = ReadCallback("didReceiveConversionData", conversionData);
    if (!data) return;
    TravinTracking::LogEvent(TravinTrackingCode::conversion_data, *data);
    // A second, smaller event repeats four of the fields under campaign names, for example
    // match_type as medium and adgroup as group_id.
    TravinTracking::LogEvent("campaign_details", {{"medium", data->Get("match_type")},
                                                  {"source", data->Get("media_source")},
                                                  {"campaign", data->Get("campaign")},
                                                  {"group_id", data->Get("adgroup")}});
}

void MyAppsFlyer::onConversionDataFail(const std::string& error) {
    if (MayReport()) platform::Attribution().LogLine("didReceiveConversionDataWithError", error);
}

void MyAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    if (const std::optional<EventData> data = ReadCallback("onAppOpenAttribution", attributionData))
        TravinTracking::LogEvent(TravinTrackingCode::app_open_attribution, *data);
}

void MyAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    if (MayReport()) platform::Attribution().LogLine("onAppOpenAttributionFailure", error);
}

void MyAppsFlyer::TrackAdInterNeedShow(const std::string& placement) {
    Send("af_inters_show", {{"placement", placement}});
}

// The reports know both "displayed" events by a name that ends in a blank.
void MyAppsFlyer::TrackAdInterShowSuccess(const std::string& placement) {
    Send("af_inters_displayed ", {{"placement", placement}});
}

void MyAppsFlyer::TrackAdRewardNeedShow(const std::string& placement) {
    Send("af_rewarded_show", {{"placement", placement}});
}

void MyAppsFlyer::TrackAdRewardShowSuccess(const std::string& placement) {
    Send("af_rewarded_displayed ", {{"placement", placement}});
}

void MyAppsFlyer::TrackLevelAchieved(int level) { Send("af_level_achieved", {{"af_level", std::to_string(level)}}); }

// The level is part of the event name, so each level is an event of its own: level 12 sends
// af_level_completed_12 with af_level "12".
void MyAppsFlyer::TrackLevelCompleted(int level) {
    Send(fmt::format("af_level_completed_{}", level), {{"af_level", std::to_string(level)}});
}

void MyAppsFlyer::OnAdRevenuePaidEvent(const platform::AdInfo* adInfo) {
    // The null test must stay first, since the next one reads the revenue. Negative revenue is
    // dropped, but zero is still reported.
    if (!adInfo || adInfo->revenue < 0 || !MayReport()) return;
    platform::Attribution().LogAdRevenue(
        {adInfo->networkName, sdk::KelvoAnalyticTracker::GetNetworkType(sdk::AdsPlatform::applovinmax), "USD",
         adInfo->revenue},
        {{"ad_unit_name", adInfo->unitId}, {"ad_format", adInfo->format}});
    SimpleLog::Log("Ad revenue:", adInfo->networkName, adInfo->revenue, adInfo->format, adInfo->unitId);
}

void MyAppsFlyer::TrackAppsFlyerAdRevenue(const std::string& adNetwork, const std::string& adUnitName,
                                          const std::string& adFormat, const std::string& placement, double revenue) {
    if (ApplicationConfig::ENABLE_ATTRIBUTION)
        SimpleLog::Log("Ad revenue:", adNetwork, revenue, adFormat, adUnitName, placement);
}

// Fifteen digits hide the binary rounding of a decimal price.
std::string MyAppsFlyer::GetAppsflyerRevenue(double amount) {
    // The general format also drops trailing zeros: 9.99 becomes "6.2937".
    return fmt::format("{:.15g}", amount * kNetRevenueShare);
}

// The revenue is the reduced amount in the product's own currency; nothing is converted here.
void MyAppsFlyer::TrackAppsFlyerPurchaseEvent(const PurchaseItemData& product) {
    Send("af_purchase", {{"af_revenue", GetAppsflyerRevenue(product.price)},
                         {"af_content_id", product.productId},
                         {"af_currency", product.currencyCode}});
}

}  // namespace scoop
