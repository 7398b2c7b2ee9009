#pragma once

#include <functional>

#include "data/game_enums.hpp"
#include "engine/core/object.hpp"

namespace scoop {

// How the advertisement facade reaches the shop's offer to remove advertisements. Until the application connects it,
// no offer is ever shown.
class RemoveAdsOfferPort {
public:
    // Returns whether the offer is shown in the advertisement's place. If so it must, however it is closed, call one of
    // the two callbacks: the request that waits for it has no other way to end.
    using Offer = std::function<bool(GameEnums::AdType adType, Action onBuySuccessfully, Action onContinueWithAd)>;

    static void Connect(Offer offer);
    // Of the two callbacks, only the first call counts.
    static bool CheckShouldShowOffer(GameEnums::AdType adType, Action onBuySuccessfully, Action onContinueWithAd);
};

}  // namespace scoop
