#pragma once

#include "shell/kit/style.hpp"

// The pieces that the serving games' screens share. Each fills the node of the component that it is given, and binds
// that component's shared fields.
namespace scoop {

class ServingConfirmPanel;
class ServingCustomer;
class ServingDoneController;
class ServingGameController;
class ServingStartPanel;

namespace serving {

// The figure, on a node between the feet; its two ends of the walk become that node's siblings. The caller adds the
// order's bubble.
void BuildCustomer(ServingCustomer& customer, float scale);
void BuildTimer(ServingCustomer& customer, kit::NodeArg parent, const Placement& placement);

// "QuitButton" at the top left and the "Served" counter at the top right.
void BuildTopBar(ServingGameController& game, kit::NodeArg parent);
// "Product" with its sparkle, and its two places. The caller adds what is shown to game.productHolder.
void BuildProductHolder(ServingGameController& game, kit::NodeArg parent, const Placement& created,
                        const Placement& finished);
// The count-in's "Info" and the "Result" line.
void BuildAnnouncements(ServingGameController& game, kit::NodeArg parent, const Placement& info,
                        const Placement& result);

// A frame with "StartButton" and "HomeButton". Gives the room above them, 480 x 440.
Node& BuildStartPanel(ServingStartPanel& panel, const kit::Caption& title);
// "LeaveButton" and "StayButton". It begins hidden.
void BuildConfirmPanel(ServingConfirmPanel& panel);

struct BadgeParts {
    Node& node;
    Node& icon;
    Text& count;
};
// A count of served customers, 190 x 130.
BadgeParts ServedBadge(kit::NodeArg parent, const std::string& name, const Placement& placement, kit::Tone tone);
// "TryAgainButton" and "HomeButton", under a layout of the result screen.
void BuildResultExits(ServingDoneController& done, kit::NodeArg layout);
// The dimmed backdrop and the "Success" layout, which is returned, with "ClaimButton", "DoubleButton" and the exits.
// It begins hidden.
Node& BuildResultScreen(ServingDoneController& done);

}  // namespace serving
}  // namespace scoop
