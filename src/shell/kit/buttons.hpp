#pragma once

#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "shell/kit/style.hpp"

// Every button squashes and clicks when it is pressed, and turns grey while it is not interactable. Its picture is on
// its own node. A placement without a size gets 260 x 92, or 84 x 84 for a round one.
namespace scoop::kit {

Button& TextButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                   Handler onClick = {}, Tone tone = Tone::Green);
// With an icon before the text.
Button& IconTextButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                       const Caption& caption, Handler onClick = {}, Tone tone = Tone::Green);
Button& AdButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                 Handler onClick = {});
Button& PriceButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& price,
                    Handler onClick = {}, const Art& currency = "gold");
// The icon is any picture, usually a glyph: "glyph_home".
Button& RoundButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                    Handler onClick = {}, Tone tone = Tone::Pink);
// A big round button, 170 across, that acts while it is held, unless it is not interactable.
Button& HoldButton(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                   Handler onDown, Handler onUp, Tone tone = Tone::Berry);
// A picture of your own as a button.
Button& PictureButton(NodeArg parent, const std::string& name, const Placement& placement, const Art& art,
                      Handler onClick = {});
// A round cross named "CloseButton" that answers the back key.
Button& CloseButton(NodeArg parent, const Placement& placement, Handler onClick);

// Makes a button of any node, such as a card or a template's root.
Button& MakeButton(NodeArg node, Handler onClick = {});
// The same with no squash, sound or grey look: a backdrop, or a prop that makes its own sound.
Button& MakeTappable(NodeArg node, Handler onClick = {});
// Lets the back key press the button while no popup lies above it.
Button& WithBackKey(Button& button);
// Makes it the call to action: it shines and pulses (BigShinyButton).
Button& Shiny(Button& button);

// The "Label" and the "Icon" of a button or another widget; they throw if it has none.
Text& LabelOf(NodeArg widget);
Image& IconOf(NodeArg widget);
// Greys every graphic in and below the node.
void SetGreyed(NodeArg node, bool greyed);

struct CellParts {
    Button& button;
    Image& card;
    Image& icon;
    // These begin hidden.
    Node& selected;
    Node& check;
    Node& lock;
    Node& adBadge;
    Node& price;
    Text& priceLabel;
};

// An item of a list, 132 x 132, with every mark that one may need.
CellParts Cell(NodeArg parent, const std::string& name, const Placement& placement, Handler onClick = {},
               Tone tone = Tone::Plain);
// The same on a node that exists, such as a template's root.
CellParts MakeCell(Node& node, Handler onClick = {}, Tone tone = Tone::Plain);

}  // namespace scoop::kit
