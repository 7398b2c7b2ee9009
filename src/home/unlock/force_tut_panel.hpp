#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Button;
class Dimmer;

// Dims the screen but for one control, and lets the player do nothing but tap there. Without a target it blocks
// nothing.
class ForceTutPanel : public Component {
public:
    Ref<Dimmer> unmask;
    Ref<Node> mask;
    Ref<Button> btnMask;

    void Show(Node* highlighted, Action onClick);
    void ClickButtonAction();

    void LateUpdate() override;

private:
    Ref<Node> target;
    Action onClickTut;
};

}  // namespace scoop
