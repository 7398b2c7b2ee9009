#pragma once

#include <string>

namespace scoop {

class Node;

// Shows the rectangle advertisement if that popup may have one, and moves the popup's panel to the marker that suits.
void MakeRoomForAd(const std::string& popupName, Node& panel, const Node& normal, const Node& aboveAd);

}  // namespace scoop
