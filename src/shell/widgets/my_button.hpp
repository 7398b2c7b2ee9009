#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Button;

// Reports a button's taps to analytics, under its node's name.
class MyButton : public Component {
public:
    explicit MyButton(std::string placement = {}) : m_Placement(std::move(placement)) {}

    // The button on the same node, unless set.
    Ref<Button> m_BtnButton;
    std::string m_Placement;

    void OnClick();

    void Awake() override;
};

}  // namespace scoop
