#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Lets the back key tap the button on its node, unless an open popup lies above that button's canvas. Not for a popup
// that has an OnBackPressListener, or the key acts twice.
class BackButton : public Component {
public:
    void Start() override;
    void Update() override;
};

}  // namespace scoop
