#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// What a serving game shows before each play. A button whose action was never set does nothing.
class ServingStartPanel : public Component {
public:
    ServingStartPanel& Initialize() { return *this; }
    ServingStartPanel& SetOnClickStartGame(Action action);
    ServingStartPanel& SetOnClickHome(Action action);

    void OnClickStartGame();
    void OnClickHome();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    Action _onClickStartGame, _onClickHome;
};

// A panel that brings up the rectangle advertisement and steps aside for it.
class PanelWithRectangleAd : public Component {
public:
    // The name completes that of the remote switch for the advertisement.
    explicit PanelWithRectangleAd(std::string name) : m_SwitchName(std::move(name)) {}

    Ref<Node> rectTransform, showMRECBannerPosition;

    void SetupPosition();
    void Show();
    void Hide();

private:
    std::string m_SwitchName;
    Vec2 _normalPostion{0}, _showMRECBannerPosition{0};
};

// Asks whether to give up a running play, which goes on meanwhile.
class ServingConfirmPanel : public PanelWithRectangleAd {
public:
    using PanelWithRectangleAd::PanelWithRectangleAd;

    ServingConfirmPanel& Initialize();
    ServingConfirmPanel& SetOnClickHome(Action action);
    void OnClickHome();

private:
    Action _onClickHome;
};

}  // namespace scoop
