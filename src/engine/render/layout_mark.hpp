#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// What a subtree is to a check of a screen's layout, where that differs from what its graphics say. It changes nothing
// in drawing or input. Widgets are marked where they are made, once.
enum class LayoutRole {
    // Lies over the rest on purpose: a pointing hand, rewards on their way, a passing notice, a badge on a corner, a
    // tool or a helping that the finger carries, a tool window that floats over whatever is open. It is taken to
    // cover nothing, and nothing to cover it.
    Overlay,
    // A picture that tells the player something, as a text does: the face of an item, the food being made. It should
    // be whole on the screen and not lie under anything.
    Content,
    // What its graphics say, whatever a mark further up says: for a part that is marked only for a while, such as a
    // product that is done with and flies off, and is later put back.
    Plain,
    // A tester's tool, laid out for a screen of its own rather than the design's: in the screen's pixels, with letters
    // sized by the device and grown by the tester at will. It is looked at as any other, but its letters are not held
    // to the design's least size.
    Tool,
};

class LayoutMark : public Component {
public:
    explicit LayoutMark(LayoutRole given) : role(given) {}

    LayoutRole role;
};

}  // namespace scoop
