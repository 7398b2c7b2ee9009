#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "support/player.hpp"

// A stream with a partner, in the order of its steps; ClaimLiveReward ends it.
namespace scoop {

// From the home screen, through the search and the meeting, to the beginning of the making.
void FindPartner(Player& player, const std::string& shots = {});
// Once the making has begun: she has made this, and not the recipe that she drew.
void PartnerMakes(const IceCreamCreationModel& recipe);
// A plain ice cream of whichever kind was drawn, up to the comparison.
void MakeBesidePartner(Player& player, const std::string& shots = {});
// Sits through the comparison, and gives its verdict.
std::string WatchComparison(Player& player, const std::string& shots = {});
// Feeds all four ice creams to the two mouths by turns.
void FeedBothStreamers(Player& player, const std::string& shots = {});

}  // namespace scoop
