#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace scoop {

class Node;

// Grants gold that was earned during a live, saves, and refreshes the header. A positive amount is shown too: coins
// fly from one node, and its number rises that far from the other.
void PayLiveGold(int gold, const std::string& reason, Node& coinsFrom, const Node& textFrom, float rise);

}  // namespace scoop
