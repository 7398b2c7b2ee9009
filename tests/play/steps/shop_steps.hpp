#pragma once

#include <string>

#include "support/player.hpp"

// The shop is one long list of shelves under an awning; its rows are named after their items: "gold_small".
namespace scoop {

// From the launch to the shop's list, at rest.
void OpenShop(Player& player);
// Brings the row's button to the middle of the list, clear of the awning and the banner, and gives its path.
std::string ReachShopRow(Player& player, const std::string& row);
void BuyShopRow(Player& player, const std::string& row);

}  // namespace scoop
