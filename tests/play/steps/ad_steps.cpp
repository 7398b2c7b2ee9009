/*
 * Steps that bring a player through an advertisement, each built on WaitForVideo.
 */
#include "play/steps/ad_steps.hpp"

namespace scoop {

bool DeclineAdRemoval(Player& player) {
    if (!player.Sees("PopupOfferRemoveAds")) return false;
    player.Tap("PopupOfferRemoveAds/ContinueButton");
    return true;
}

void WaitForVideo(Player& player) {
    // Either may come first; waiting for the panel alone would stall behind an open offer, which
    // has to be declined before the video plays.
    player.WaitUntil([&] { return player.Sees("AdPanel") || player.Sees("PopupOfferRemoveAds"); }, "an advertisement");
    DeclineAdRemoval(player);
    player.WaitFor("AdPanel");
}

void WatchVideo(Player& player) {
    WaitForVideo(player);
    player.WaitGone("AdPanel");
}

void CloseVideoEarly(Player& player) {
    WaitForVideo(player);
    player.Tap("AdClose");
    player.WaitGone("AdPanel");
}

}  // namespace scoop
