/*
 * Holds the one connected offer and hands it requests whose two callbacks are wrapped so that they
 * cannot both take effect.
 */
#include "services/ads/remove_ads_offer_port.hpp"

namespace scoop {
namespace {

// Built on first use, so connecting does not depend on the order in which static objects are
// initialised.
RemoveAdsOfferPort::Offer& ConnectedOffer() {
    static RemoveAdsOfferPort::Offer offer;
    return offer;
}

}  // namespace

void RemoveAdsOfferPort::Connect(Offer offer) { ConnectedOffer() = std::move(offer); }

bool RemoveAdsOfferPort::CheckShouldShowOffer(GameEnums::AdType adType, Action onBuySuccessfully,
                                              Action onContinueWithAd) {
    if (!ConnectedOffer()) return false;
    // Both wrappers share one flag, so once either has been called, a later call of the same or
    // the other one does nothing.
    const auto firstAnswerOnly = [answered = std::make_shared<bool>(false)](Action action) {
        return [answered, action = std::move(action)] {
            if (!std::exchange(*answered, true) && action) action();
        };
    };
    return ConnectedOffer()(adType, firstAnswerOnly(std::move(onBuySuccessfully)),
                            firstAnswerOnly(std::move(onContinueWithAd)));
}

}  // namespace scoop
