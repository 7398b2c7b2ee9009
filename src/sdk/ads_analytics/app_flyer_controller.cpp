/*
 * Starts the attribution SDK under a stored customer ID and turns its conversion data into
 * analytics. The data arrives as JSON text in onConversionDataSuccess, waits until analytics is
 * ready, and then takes two paths: an event of at most 25 fields, sent once and remembered in the
 * preferences, and user properties, sent again when they differ from the stored ones. Register
 * sets the ID and the consent before it starts the SDK, so that the first session already carries
 * them. The other three callbacks only write a log line.
 */
#include "sdk/ads_analytics/app_flyer_controller.hpp"

#include <algorithm>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/record_json.hpp"
#include "platform/preferences.hpp"
#include "sdk/ads_analytics/dict_string_string.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using platform::Analytics;
using platform::Attribution;
using platform::Prefs;
using Names = std::set<std::string_view>;

constexpr platform::AttributionConsent kConsent{.subjectToGdpr = true, .dataUsage = true, .adPersonalisation = true};
// The limits of an analytics event.
constexpr std::size_t kLongestValue = 100;
constexpr std::size_t kMostParameters = 25;
constexpr const char* kCustomerUserId = "CustomerUserId";
constexpr const char* kConversionLogged = "ConversionLogged";
constexpr const char* kLastProperties = "last_conversation_set_user_property";

// Both users of this wait hold their data until the flag is set; if it never is, neither the user
// ID nor the conversion is sent.
Routine WaitForAnalytics() {
    co_await Until([] { return KelvoAnalyticTracker::FirebaseReady; });
    co_await Seconds(3);
}

// Strings lose their JSON quotes, while a number or a null keeps its JSON form: 12 gives "12" and
// null gives "null".
std::string TextOf(const Json& value) {
    if (value.is_boolean()) return FlagText(value.get<bool>());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::size_t CharacterCount(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "é", two bytes
    // long, counts as 1.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

// A campaign's name reads network, ..., type, suffix. Empty unless it has at least those three pieces.
EventValues CampaignFields(const Json& conversion) {
    std::string name = TextOf(conversion.value("campaign", Json()));
    // The spaced dash goes first, or its blanks would stay in the pieces. "net - US - CPI - v2"
    // becomes "net_US_CPI_v2", which gives ad_network "net" and campaign_type "CPI", the last
    // piece but one. A missing campaign reads "null", a single piece, and gives nothing.
    for (std::size_t at; (at = name.find(" - ")) != std::string::npos;) name.replace(at, 3, "_");
    std::ranges::replace(name, '-', '_');
    const std::vector<std::string> pieces = Split(name, '_');
    if (pieces.size() < 3) return {};
    return {{"ad_network", pieces.front()}, {"campaign_type", pieces[pieces.size() - 2]}};
}

EventValues EventFields(const Json& conversion) {
    EventValues fields;
    for (const auto& entry : conversion.items()) {
        const std::string text = TextOf(entry.value());
        // A value that is too long is left out rather than cut; a campaign's pieces are still
        // taken from it.
        if (!entry.value().is_null() && CharacterCount(text) <= kLongestValue) fields.emplace_back(entry.key(), text);
        if (entry.key() == "campaign") std::ranges::copy(CampaignFields(conversion), std::back_inserter(fields));
    }
    // Sorting before the cut makes the least important fields the ones that are lost. Equal ranks
    // keep their order.
    std::ranges::stable_sort(fields, {}, [](const auto& field) { return AppFlyerController::GetPrior(field.first); });
    // Without the minimum, a shorter list would be padded with empty fields.
    fields.resize(std::min(fields.size(), kMostParameters));
    return fields;
}

void PostConversionOnce(const EventValues& fields) {
    platform::AnalyticsParameters parameters;
    std::vector<std::string> texts;
    for (const auto& [name, text] : fields) {
        parameters.push_back({name, text});
        texts.push_back(fmt::format("{}={}", name, text));
    }
    Log::Info("pelko: {}", fmt::join(texts, ","));
    if (AppFlyerController::ConversionLogged()) return;
    Analytics().LogEvent("af_conversion_data", parameters);
    AppFlyerController::SetConversionLogged(true);
}

DictStringString2 UserProperties(const Json& conversion) {
    static const Names kKept{"media_source", "campaign_id", "campaign",   "af_adset_id", "af_adset",
                             "af_ad_id",     "af_ad",       "af_channel", "af_cpi"};
    // af_c_id is taken only when campaign_id is absent, so the two are never both set.
    DictStringString2 properties;
    for (const auto& entry : conversion.items())
        if (kKept.contains(entry.key()) || (entry.key() == "af_c_id" && !conversion.contains("campaign_id")))
            properties.Set(entry.key(), TextOf(entry.value()));
    // The last field is campaign_type; ad_network goes into the event but is not made a property.
    if (const EventValues campaign = CampaignFields(conversion); !campaign.empty() && !campaign.back().second.empty())
        properties.Set(campaign.back().first, campaign.back().second);
    return properties;
}

// A damaged record counts as none.
std::optional<DictStringString2> StoredUserProperties() {
    try {
        return ReadJsonAs<DictStringString2>(ParseJson(Prefs().GetString(kLastProperties), kLastProperties),
                                             kLastProperties);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void UpdateUserProperties(const DictStringString2& properties) {
    const std::optional<DictStringString2> last = StoredUserProperties();
    UIDebugLog::Log("pelko setDict " + properties.GetString());
    if (last) UIDebugLog::Log("pelko last = " + last->GetString());
    // Compares the whole text of the new set with the stored one, so one changed value sends all
    // of them again.
    if (properties.Count() == 0 || (last && last->GetString() == properties.GetString()))
        return UIDebugLog::Log("pelko no conversation data changed");
    UIDebugLog::Log("pelko ConversionDataSuccess set user property");
    Analytics().LogEvent("sdk_tracking", {{"data", "af_conversion_data"}, {"type", "update"}});
    Prefs().SetString(kLastProperties, ToJson(properties).dump());
    for (const std::string& name : properties.keys) Analytics().SetUserProperty(name, properties.Get(name));
}

}  // namespace

void AppFlyerController::Register() {
    const auto forward = [this](void (AppFlyerController::*handler)(const std::string&)) {
        return Guard([this, handler](const std::string& text) { (this->*handler)(text); });
    };
    Attribution().SetCustomerUserId(CustomerUserId());
    Attribution().SetDebug(isDebug);
    Attribution().Initialize(
        PelkoSerializationExtensions::RemoveWhiteSpace(devKey),
        PelkoSerializationExtensions::RemoveWhiteSpace(appID_GP),
        {forward(&AppFlyerController::onConversionDataSuccess), forward(&AppFlyerController::onConversionDataFail),
         forward(&AppFlyerController::onAppOpenAttribution),
         forward(&AppFlyerController::onAppOpenAttributionFailure)});
    Attribution().SetConsent(kConsent);
    Attribution().Start();
    After(Seconds(2), [this] { Initialize(); });
    StartRoutine(HandOverUserId());
}

Routine AppFlyerController::HandOverUserId() {
    co_await WaitForAnalytics();
    // The same ID as the attribution SDK was given, so the records of all three can be matched.
    Analytics().SetUserId(CustomerUserId());
    platform::CrashReports().SetUserId(CustomerUserId());
}

void AppFlyerController::SendEvent(const std::string& eventName, const EventValues& eventValues) const {
    Attribution().SendEvent(eventName, eventValues);
}

void AppFlyerController::ReloadGdprConsent() {
    // Stops first, so that the new start runs under the consent just set.
    Attribution().Stop(true);
    Attribution().SetConsent(kConsent);
    Attribution().Start();
}

std::string AppFlyerController::GetUserId() { return Attribution().DeviceId(); }

std::string AppFlyerController::CustomerUserId() {
    // Made on first use and kept, so later calls and runs return the same ID.
    if (!Prefs().HasKey(kCustomerUserId)) SetCustomerUserId(KelvoQRN::Util::generateKelvoQRNUserID());
    return Prefs().GetString(kCustomerUserId);
}

void AppFlyerController::SetCustomerUserId(const std::string& id) { Prefs().SetString(kCustomerUserId, id); }

bool AppFlyerController::ConversionLogged() { return Prefs().GetInt(kConversionLogged) == 1; }

void AppFlyerController::SetConversionLogged(bool logged) { Prefs().SetInt(kConversionLogged, logged); }

// A lower rank outlasts a higher one in the cut of EventFields: "campaign" gives 0, "af_sub1"
// gives 1 by its prefix, "clickid" gives 2, and an unlisted name 3.
int AppFlyerController::GetPrior(const std::string& compare) {
    static const Names kFirst{"ad_network",   "af_ad",       "af_ad_format",  "af_ad_id",   "af_ad_type",
                              "af_adset_id",  "af_adset",    "af_cpi",        "af_status",  "af_user_id",
                              "campaign",     "campaign_id", "campaign_type", "click_time", "install_time",
                              "media_source", "dma"};
    static const Names kSecondPrefixes{"af_sub",         "iscache", "af_r", "is_universal_link", "af_click_lookback",
                                       "is_incentivized"};
    // The last one's blank is meant.
    static const Names kThird{"clickid", "match_type", "is_branded_link", "http_referrer "};
    if (kFirst.contains(compare)) return 0;
    if (std::ranges::any_of(kSecondPrefixes, [&](std::string_view prefix) { return compare.starts_with(prefix); }))
        return 1;
    return kThird.contains(compare) ? 2 : 3;
}

void AppFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    Attribution().LogLine("didReceiveConversionData", conversionData);
    Log::Info("pelko first conversionData: {}", conversionData);
    StartRoutine(ReportConversion(conversionData));
}

// Takes the text by value, as the routine goes on after the caller's string may be gone.
Routine AppFlyerController::ReportConversion(std::string conversionData) {
    co_await WaitForAnalytics();
    Log::Info("pelko: ConversionDataSuccess{}", conversionData);
    // With exceptions off, damaged text gives a discarded value, which is no object and so ends in
    // the same branch as valid JSON of another kind.
    const Json conversion = Json::parse(conversionData, nullptr, false);
    if (!conversion.is_object()) {
        Log::Error("{} obj2 == null", GetNode().Name());
        co_return;
    }
    // Only the event is limited to once; the properties are compared on each delivery.
    PostConversionOnce(EventFields(conversion));
    UpdateUserProperties(UserProperties(conversion));
}

void AppFlyerController::onConversionDataFail(const std::string& error) {
    Attribution().LogLine("didReceiveConversionDataWithError", error);
}

void AppFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    Attribution().LogLine("onAppOpenAttribution", attributionData);
}

void AppFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    Attribution().LogLine("onAppOpenAttributionFailure", error);
}

}  // namespace scoop::sdk
