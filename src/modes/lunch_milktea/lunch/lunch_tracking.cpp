/*
 * Sends each lunch step to the analytics services. The funnel report stands alone or goes out as
 * the first half of TrackStep, which adds the journey step under a name built from the same enum
 * value.
 */
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"

#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"

namespace scoop::LunchTracking {

void TrackFunnel(Tracking_LunchStep step, float seconds, const std::string& material) {
    constexpr int kSteps = 7;
    const int index = static_cast<int>(step);
    // Counted from 1 here but from 0 in the funnel log below: a step of value 2 goes out as 3 of 7
    // and as 2.
    GameTracking::Track_LiveStream("Lunch", index + 1, kSteps, material, seconds,
                                   step == Tracking_LunchStep::LiveReward);
    MyPartnerSDK::FunnelLog("Lunch", EnumName(step), index);
}

void TrackStep(Tracking_LunchStep step, float seconds, const std::string& material) {
    TrackFunnel(step, seconds, material);
    // The journey has other lives, so the steps of this one carry its name.
    GameTracking::Track_JourneyStep(EnumTableOf(Track_FirstJourney_SupermarketFirst{}),
                                    EnumName(step) + (step >= Tracking_LunchStep::BeginLive ? "_Lunch" : ""));
}

}  // namespace scoop::LunchTracking
