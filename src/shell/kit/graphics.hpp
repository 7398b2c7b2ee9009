#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "shell/kit/style.hpp"

// Things that are only looked at. None of them takes the pointer, and a placement without a size gets the natural one.
namespace scoop::kit {

// Keeps its proportions inside its rectangle, whichever picture it is given later.
Image& Icon(NodeArg parent, const std::string& name, const Placement& placement, const Art& art = {});
// Stretches, by nine slices if the picture has them: "frame", "tray", "well", "bubble", "field", "rounded".
Image& Panel(NodeArg parent, const std::string& name, const Placement& placement, const Art& art, Color tint = kWhite);
// A piece of a drawing, with the picture's own origin at the placement, so that pieces drawn in place fit together.
Image& Piece(NodeArg parent, const std::string& name, const Placement& placement, const Art& art);
// An outlined card, a sunken area to group things in, and a plain rectangle.
Image& Card(NodeArg parent, const std::string& name, const Placement& placement, Tone tone = Tone::Plain);
Image& Well(NodeArg parent, const std::string& name, const Placement& placement);
Image& Fill(NodeArg parent, const std::string& name, const Placement& placement, Color color);
// A picture clipped to a disc in a white ring; the whole avatar is the node of that name.
Image& Avatar(NodeArg parent, const std::string& name, const Placement& placement, const Art& art = {});
Image& Shadow(NodeArg parent, const Placement& placement);

// Wraps and shrinks to fit its rectangle; without a size it is one line of any length.
Text& Label(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption = {},
            const TextStyle& style = kBody);

struct LabelParts {
    Node& node;
    Text& label;
    Ref<Image> icon;
};

// A counter, a price or a tag, 170 x 48, with an icon over its left end if one is given.
LabelParts Pill(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption,
                const Art& icon = {}, Tone tone = Tone::Plain);
// A pill for a name that a player may have chosen, as long as it may be. Its text keeps its size and wraps between
// words; only a word too long for a line shrinks, to kSmallestText at the least, and is then broken. The pill grows
// by a line at a time about its pivot.
LabelParts NameTag(NodeArg parent, const std::string& name, const Placement& placement, Tone tone,
                   HAlign align = HAlign::Center);
// An icon and a text side by side, centred together however long the text becomes: a reward.
LabelParts IconLabel(NodeArg parent, const std::string& name, const Placement& placement, const Art& icon,
                     const Caption& caption, const TextStyle& style = kAmount);

enum class Tail { None, Down, Up, Left, Right };
// A speech bubble, 320 x 120, whose tail is shifted from the middle of its side.
LabelParts Bubble(NodeArg parent, const std::string& name, const Placement& placement, const Caption& caption = {},
                  Tail tail = Tail::Down, float tailShift = 0);

// The two badges that MyUtils::ShowNoticeOnObject switches on their parent. Both begin unseen.
Image& NoticeBadge(NodeArg parent, const Placement& placement = TopRight(10, 10));
Rig& NoticeRig(NodeArg parent, const Placement& placement = TopRight(10, 10));
// Marks for a cell or a button, named "Lock", "Check", "AdBadge" and "Selected".
Image& Lock(NodeArg parent, const Placement& placement = Center().Size(56));
Image& Check(NodeArg parent, const Placement& placement = TopRight(14, 14).Size(44));
Image& AdBadge(NodeArg parent, const Placement& placement = TopRight(16, 14).Size(52));
Image& SelectedFrame(NodeArg parent);
// A centred row of "star_on" named "Star1" and so on; an empty one is "star_off".
std::vector<Ref<Image>> Stars(NodeArg parent, const std::string& name, const Placement& placement, int count,
                              float size = 64);

// A rig by resource path, looping the animation if one is named.
Rig& Skeleton(NodeArg parent, const std::string& name, const Placement& placement, const std::string& path,
              const std::string& animation = {}, float scale = 1);
// The pointing hand, its fingertip on the placement: "tap", "hold", "swipe", "swipe_up", "stir" or "idle".
Rig& Hand(NodeArg parent, const std::string& name, const Placement& placement, const std::string& animation = "tap");
// The same hand pointing down from above, for a button whose caption the hand would hide from below and beside it, or
// that stands too near the screen's edge for the hand to lie beside it.
Rig& HandFromAbove(NodeArg parent, const std::string& name, const Placement& placement,
                   const std::string& animation = "tap");

}  // namespace scoop::kit
