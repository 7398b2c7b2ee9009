#pragma once

#include "shell/kit/style.hpp"

namespace scoop {

class EndLivePopup;
class IceCreamEndPopup;

// Each of these two builds a whole popup on the component's node: the photo, the followers, the bar and the claims.
void BuildEndLivePopup(EndLivePopup& popup, kit::Tone tone);
void BuildIceCreamEndPopup(IceCreamEndPopup& popup);

// For a popup of another shape: its root, under the header and the screen transition, and the group that fades in.
Node& BuildEndLiveRoot(EndLivePopup& popup);
// "ClaimAdButton" and "ClaimButton", from 310 to 510 below the parent's centre. Gives the first one's label.
Text& BuildClaimButtons(EndLivePopup& popup, kit::NodeArg parent);

}  // namespace scoop
