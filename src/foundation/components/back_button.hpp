#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Lets the back key tap the button on its node, once when the key is let go however long it was held, unless an open
// popup lies above the canvas of the button's image. The node needs a button and an image. Not for a popup that has an
// OnBackPressListener, or the key acts twice.
class BackButton : public Component {
public:
    void Start() override;
    void Update() override;
};

}  // namespace scoop
