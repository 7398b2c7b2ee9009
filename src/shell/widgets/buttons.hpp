#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace scoop {

class Button;
class Text;

using ActionButtonEvent = Event<const std::string&>;

// A button that carries a text, such as a language code, and raises its event with it.
class ActionButton : public Component {
public:
    std::string action;
    ActionButtonEvent buttonAction;
    Ref<Text> txtLabel;

    void SetAction(const std::string& newAction, const std::string& label);
    void OnClick();
};

class LockButton : public Component {
public:
    Ref<Node> lockImg;

    void ShowLock(bool isLock);
};

struct NamedButton {
    std::string name;
    Ref<Button> button;

    // Shows the buttons that are named and hides the others.
    static void Show(const std::vector<std::string>& buttonNames, const std::vector<NamedButton>& listButtons);
};

}  // namespace scoop
