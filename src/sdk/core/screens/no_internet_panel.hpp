#pragma once

#include "engine/core/component.hpp"

namespace scoop {
class Button;
}

namespace scoop::sdk {

// The popup that blocks the game when the kernel's check finds no connection. It also goes by itself when the player
// comes back to the application and the connection is there. Its own node stays active.
class NoInternetPanel : public Component {
public:
    Ref<Button> continueButton;
    Ref<Node> popup;

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    void OnNoInternet();
    virtual void OnContinueClick();
};

}  // namespace scoop::sdk
