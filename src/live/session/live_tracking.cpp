/*
 * Maps an ice-cream play to its analytics location, and reports the closing steps of a live to
 * GameTracking and to the partner funnel. The two number the same step differently, but both count
 * back from the total for the location.
 */
#include "live/session/live_tracking.hpp"

#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"

namespace scoop {

using GameEnums::LiveLocation;

LiveLocation LiveLocationOf(IceCreamType kind, bool collaboration) {
    using enum LiveLocation;
    if (kind == IceCreamType::Cone) return collaboration ? MakeIceCream_Collab_Cone : MakeIceCream_Cone;
    if (kind == IceCreamType::Roll) return collaboration ? MakeIceCream_Collab_Roll : MakeIceCream_Roll;
    return collaboration ? MakeIceCream_Collab : MakeIceCream;
}

void TrackLiveStep(LiveLocation location, LiveStep step) {
    const bool supermarket = location == LiveLocation::Supermarket;
    const bool roll = location == LiveLocation::MakeIceCream_Roll || location == LiveLocation::MakeIceCream_Collab_Roll;
    const int total = supermarket ? 6 : roll ? 14 : 12;
    const int index = static_cast<int>(step);
    // The three steps take the last numbers: 4, 5, 6 for the supermarket, 12, 13, 14 for a roll
    // and 10, 11, 12 otherwise. The funnel turns these into 6, 7, 8, then 11, 12, 13, then 9, 10,
    // 11.
    const int number = total - 2 + index;
    // Indexed by the step, so the order has to match LiveStep.
    const float since[] = {InGameManager::TIME_DONE_ICE_CREAM, InGameManager::TIME_BEGIN_MUKBANG,
                           InGameManager::TIME_END_MUKBANG};
    GameTracking::Track_LiveStream(EnumName(location), number, total, "", Time::Now() - since[index],
                                   step == LiveStep::LiveReward);
    MyPartnerSDK::FunnelLog(EnumName(location), EnumName(step), supermarket ? number + 2 : number - 1);
}

}  // namespace scoop
