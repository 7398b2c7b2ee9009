#pragma once

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "shell/kit/style.hpp"
#include "shell/popup/popup_order_controller.hpp"

// What a view begins with. A root is at least 640 x 1136: up to 852 wide on a tablet, up to 1422 high on a tall phone.
namespace scoop::kit {

// A canvas on that layer and nothing else; the pointer passes through it.
Canvas& OverlayRoot(Node& root, PopupOrder layer, int offset = 0);
// A whole screen: nothing beneath takes the pointer. It has no group, so it stays in screenshots.
Canvas& ScreenRoot(Node& root, PopupOrder layer = PopupOrder::FullScreen, int offset = 0);
// A popup: a group, by which it vanishes from screenshots, and the dimmed "BG", which is returned.
Image& PopupRoot(Node& root, PopupOrder layer = PopupOrder::Transparent, int offset = 0);
// That "BG" alone. It takes the pointer; MakeTappable turns it into "tap anywhere".
Image& Dim(NodeArg parent);

// A nested canvas that fills its parent and draws at an order of its own.
Canvas& Layer(NodeArg parent, const std::string& name, int order);
// A node that only holds others; by default it fills its parent.
Node& Group(NodeArg parent, const std::string& name, const Placement& placement = Stretch());
CanvasGroup& FadeGroup(NodeArg parent, const std::string& name, const Placement& placement = Stretch());
// A point or a rectangle that rules move things to or measure against.
inline Node& Marker(NodeArg parent, const std::string& name, const Placement& placement) {
    return Group(parent, name, placement);
}
// Invisible, and takes the pointer: add a PointerRelay or a handler to it, or let it block.
Node& Touchable(NodeArg parent, const std::string& name, const Placement& placement = Stretch());

// Fills its parent with a pastel wash and a drifting pattern of sweets.
Node& Backdrop(NodeArg parent, Tone tone = Tone::Pink);
// A picture that keeps its proportions and covers its parent on any screen.
Image& Cover(NodeArg parent, const std::string& name, const Art& art);

struct FrameParts {
    Image& panel;  // "Frame", which holds all the rest.
    Node& body;    // The room for contents: the frame less 40 at the sides, 72 at the top and 44 at the bottom.
    Text& title;
    Ref<Button> close;  // "CloseButton"; null without a handler.
};

// A popup's panel with its title on a ribbon, which rises 120 above it. It pops in at every show, and its close button
// answers the back key. 560 wide suits most; 600 is the widest.
FrameParts Frame(NodeArg parent, const Placement& placement, const Caption& title, Handler onClose = {});
// The same without the animation and the back key.
FrameParts StillFrame(NodeArg parent, const Placement& placement, const Caption& title, Handler onClose = {});
// A title on its own, 100 high. The ribbon is the label's parent.
Text& Ribbon(NodeArg parent, const std::string& name, const Placement& placement, const Caption& title);

}  // namespace scoop::kit
