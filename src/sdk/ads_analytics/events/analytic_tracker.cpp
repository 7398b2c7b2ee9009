/*
 * Reports ad earnings and holds back events until analytics is ready. LogRevenue turns the
 * adapter's name into a short network name, sends the impression to analytics and attribution, and
 * then adds the amount to a total kept in the preferences. The flag FirebaseReady steers both
 * halves: LogRevenue skips its analytics events while it is false, and TryToPostQueues leaves the
 * queue alone. Whoever sets the flag must call TryToPostQueues afterwards for the waiting events
 * to go out.
 */
#include "sdk/ads_analytics/events/analytic_tracker.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "platform/preferences.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

constexpr const char* kTotalRevenue = "total_ad_revenue";
// Compared with a single amount, not with the total: 0.00005 is added to the stored total but not
// sent, and goes out within the total at the next larger amount.
constexpr float kLeastReportedChange = 0.0001f;

// The first key that occurs in a name wins. A row without a name is named by its key.
constexpr struct {
    // Lower case, as the searched text is. Order matters where one key contains another:
    // googleadmanager must stand before google, which would name it admob.
    const char* key;
    const char* name = nullptr;
} kNetworks[] = {
    {"googleadmanager"},
    {"admob"},
    {"applovin", "applovinmax"},
    {"max", "applovinmax"},
    {"fyber"},
    {"appodeal"},
    {"inmobi"},
    {"vungle"},
    {"admost"},
    {"topon"},
    {"tradplus"},
    {"chartboost"},
    {"facebook"},
    {"meta", "facebook"},
    {"mintegral"},
    {"mtg", "mintegral"},
    {"ironsource"},
    {"sprinkle"},
    {"pangle"},
    {"bytedance"},
    {"bidmachine"},
    {"liftoff"},
    {"mytarget"},
    {"smaato"},
    {"tapjoy"},
    {"verve"},
    {"yahoo"},
    {"yandex"},
    {"google", "admob"},
};

void AddToTotalRevenue(float revenue) {
    const float total = KelvoAnalyticTracker::total_ad_revenue() + revenue;
    // Stored before the controller is looked up, so the total grows even when there is none to
    // tell.
    platform::Prefs().SetFloat(kTotalRevenue, total);
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    if (analytics && std::abs(revenue) > kLeastReportedChange)
        analytics->SetUserProperty(kTotalRevenue, fmt::format("{}", total));
}

}  // namespace

void KelvoAnalyticTracker::LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                                      const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                                      const std::string& placement, const std::string& currencyCode) {
    const std::string network = KelvoTrackingHelper::GetNetworkName(adapter, platform);
    const std::string format = EnumName(adType);
    // There is no queue on this path: while analytics is not ready its two events are skipped, but
    // attribution and the total still get the amount.
    if (FirebaseReady) {
        // The amount goes out twice, in millionths and as a float: 0.0025 gives a valuemicros of
        // 2500.
        const platform::AnalyticsParameters parameters{
            {"valuemicros", revenue * 1'000'000},
            {"value", double{static_cast<float>(revenue)}},
            {"currency", currencyCode},
            {"precision", precision},
            {"ad_format", format},
            {"fb_instance_id", fb_instance_id},
            {"ad_placement", placement},
            {"ad_source", network},
            {"ad_platform", EnumName(platform)},
        };
        platform::Analytics().LogEvent(EnumName(EventNameEnum::paid_ad_impression), parameters);
        // AdMob impressions go out under the first event name alone; the other platforms send the
        // same parameters under both.
        if (platform != AdsPlatform::googleadmob)
            platform::Analytics().LogEvent(EnumName(EventNameEnum::ad_impression), parameters);
    }
    UIDebugLog::Log(
        fmt::format("pelko logAdRevenue adapter:{},platform:{},revenue{}", adapter, EnumName(platform), revenue));
    platform::Attribution().LogAdRevenue({network, GetNetworkType(platform), currencyCode, revenue},
                                         {{"af_quantity", "1"},
                                          {"ad_type", format},
                                          {"ad_unit", format},
                                          {"placement", placement},
                                          {"segment", placement}});
    AddToTotalRevenue(static_cast<float>(revenue));
}

float KelvoAnalyticTracker::total_ad_revenue() { return platform::Prefs().GetFloat(kTotalRevenue); }

int KelvoAnalyticTracker::GetNetworkType(AdsPlatform platform) {
    switch (platform) {
        case AdsPlatform::googleadmob: return 1;
        case AdsPlatform::ironsource: return 2;
        case AdsPlatform::applovinmax: return 3;
    }
    // For a value outside the enum; a new platform needs a case here and in GetDefault.
    throw std::out_of_range("platform");
}

bool KelvoTrackingHelper::TryToPostQueues() {
    if (!KelvoAnalyticTracker::FirebaseReady) return false;
    // The queue is emptied before the first Post, so an event that is queued during the flush
    // lands in a fresh queue and does not disturb this loop.
    for (const auto& event : std::exchange(NotReadyQueues, {})) event->Post(event->m_PostAf);
    return true;
}

std::string KelvoTrackingHelper::GetNetworkName(const std::string& fullNetworkName, AdsPlatform platform) {
    // Searches the last dotted part alone, so a package prefix cannot match:
    // "com.google.VungleAdapter" becomes "vungleadapter" and gives "vungle", not "admob".
    const std::optional<std::string> name = FindNetworkName(ToLower(Split(fullNetworkName, '.').back()));
    return name ? *name : GetDefault(platform);
}

std::optional<std::string> KelvoTrackingHelper::FindNetworkName(const std::string& lowerText) {
    // Plain substring search, so the caller must pass lower case.
    for (const auto& [key, name] : kNetworks)
        if (lowerText.find(key) != std::string::npos) return name ? name : key;
    return std::nullopt;
}

std::string KelvoTrackingHelper::GetDefault(AdsPlatform platform) {
    switch (platform) {
        // Spelled as in the table above, so that AdMob has one name whichever way it was found.
        case AdsPlatform::googleadmob: return "admob";
        case AdsPlatform::ironsource:
        case AdsPlatform::applovinmax: return EnumName(platform);
    }
    throw std::out_of_range("platform");
}

void KelvoTrackingHelper::CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                                 const EventValues& parameters) {
    platform::Attribution().AttributeAndOpenStore(appId, campaign, parameters);
    Log::Info("CrossAppPromotionClick");
}

void KelvoTrackingHelper::CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                                      const EventValues& parameters) {
    platform::Attribution().RecordCrossPromotionImpression(promotedAppID, campaign, parameters);
}

}  // namespace scoop::sdk
