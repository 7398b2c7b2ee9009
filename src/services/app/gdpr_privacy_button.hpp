#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace scoop {

class Button;

// Makes a button open the consent service's privacy options, and hides it from players who need none.
class GDPRPrivacyButton : public Component {
public:
    void ShowPrivacyOptionsForm();

    void Awake() override;
    void Start() override;

    // When unset, the button on this node.
    Ref<Button> _privacyButton;

private:
    void FindButton();
};

}  // namespace scoop
