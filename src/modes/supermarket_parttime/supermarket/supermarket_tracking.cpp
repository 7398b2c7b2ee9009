/*
 * Turns the steps of a supermarket visit into calls to the analytics helpers, under one placement
 * name. It keeps no state: the cart is read from GameDataManager at the moment of the call.
 */
#include "modes/supermarket_parttime/supermarket/supermarket_tracking.hpp"

#include "content/game_data_manager.hpp"
#include "foundation/text/string_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/analytics/my_partner_sdk.hpp"

namespace scoop::SupermarketTracking {
namespace {

constexpr char kPlacement[] = "Supermarket";
constexpr int kStreamSteps = 6;
constexpr int kMarketSteps = 2;

}  // namespace

void TrackStreamStep(int step, float seconds) {
    GameTracking::Track_LiveStream(kPlacement, step, kStreamSteps, "", seconds, false);
}

void TrackFunnel(Tracking_SupermarketStep step) {
    MyPartnerSDK::FunnelLog(kPlacement, EnumName(step), static_cast<int>(step));
}

void TrackCart(int total, bool paid) {
    std::vector<std::string> codes;
    // One code per cart entry, so the count sent below is of entries, and a repeated code stays
    // repeated.
    for (const SupermarketBuyData& entry : GameDataManager::getInstance().m_SupermarketCartItem)
        codes.push_back(entry.namecode);
    // Step 1 of 2 is the unpaid cart, step 2 the paid one.
    GameTracking::Track_GoMarket(paid ? 2 : 1, kMarketSteps, total, paid, static_cast<int>(codes.size()),
                                 StringUtils::Join(codes, " | "));
}

}  // namespace scoop::SupermarketTracking
