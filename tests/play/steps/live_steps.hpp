#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "support/player.hpp"

namespace scoop {

class Mouth;

// From the home screen, through the viewer's request, to the press that opens the making.
void TakeRequest(Player& player, const std::string& shots = {});
// From the home screen straight to a live of that ice cream, made for nobody.
void SkipToLive(Player& player, IceCreamType kind, const IceCreamCreationModel& recipe);

// Waits until she can eat, then feeds her one bite from the ice cream of that number, counted from 1.
void FeedBite(Player& player, int place, const std::string& shots = {});
// The same for any mouth of the live.
void FeedBiteTo(Player& player, const Mouth& mouth, int place, const std::string& shots = {});
// Sits through the tutorial, if there is one, and feeds her every ice cream.
void EatIceCreams(Player& player, const std::string& shots = {});
// On any end popup: asks for the multiplied reward, closes the video early, and checks that nothing was paid and the
// arrow sweeps again.
void RefuseMultiplierVideo(Player& player);
// Takes the plain reward of any end popup, and waits until that has closed.
void ClaimLiveReward(Player& player, const std::string& shots = {});

}  // namespace scoop
