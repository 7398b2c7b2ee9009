#pragma once

#include "shell/kit/kit.hpp"

namespace scoop {

struct CelebrationParts {
    Image& panel;
    Node& body;  // Its lowest 110 units are left for the buttons.
    Image& badge;
    Text& message;
};

// A popup that holds up a new badge under confetti.
CelebrationParts BuildCelebration(Node& root, int layerOffset, const kit::Caption& title);

}  // namespace scoop
