#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/ads_analytics/events/analytic_log.hpp"

namespace scoop::sdk {

// Whether analytics is ready, where the latest ads were asked for, and the reports of what ads earn.
class KelvoAnalyticTracker {
public:
    static inline bool FirebaseReady = false;
    static inline std::string RewardedLogPlacement;
    static inline std::string InterstitialLogName;
    // For an on-screen console: a line for each event posted. Nothing is formatted while no one listens.
    static inline Event<const std::string&> OnScreenLine;

    // Reports one paid impression to analytics, if that is ready, and to attribution, and adds it to the total.
    static void LogRevenue(AdsPlatform platform, const std::string& adapter, double revenue,
                           const std::string& precision, AdTypeLog adType, const std::string& fb_instance_id,
                           const std::string& placement, const std::string& currencyCode);
    // The sum over the life of the installation.
    static float total_ad_revenue();
    // The attribution service's code for a mediation platform.
    static int GetNetworkType(AdsPlatform platform);
};

// The queue of events that wait for analytics, the names of the ad networks, and cross-promotion.
class KelvoTrackingHelper {
public:
    // If analytics never becomes ready, the events beyond this many are dropped.
    static constexpr std::size_t kQueueLimit = 1000;
    static inline std::deque<std::unique_ptr<BaseKelvoAnalyticLog>> NotReadyQueues;

    // Posts the queued events in order; false while analytics is not ready.
    static bool TryToPostQueues();

    static std::string GetNetworkName(const std::string& fullNetworkName, AdsPlatform platform);
    static std::optional<std::string> FindNetworkName(const std::string& lowerText);
    static std::string GetDefault(AdsPlatform platform);

    static void CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                       const EventValues& parameters);
    static void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                            const EventValues& parameters);
};

}  // namespace scoop::sdk
