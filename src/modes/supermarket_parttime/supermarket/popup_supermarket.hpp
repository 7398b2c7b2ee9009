#pragma once

#include "shell/popup/mode_popup.hpp"

namespace scoop {

class CanvasGroup;
class LinearLayout;
class SupermarketLivePanel;
class SupermarketMainPanel;
class SupermarketPayPanel;

// A visit to the supermarket: the doors, the shopping floor, the pay counter and the live in which the cart is eaten.
// The player may leave until the counter has taken the gold.
class PopupSupermarket : public SingletonPopup<PopupSupermarket, ModePopup> {
public:
    static PopupSupermarket& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupSupermarket"); }

    Ref<SupermarketMainPanel> m_SupermarketMainPanel;
    Ref<SupermarketPayPanel> m_SupermarketPayPanel;
    Ref<SupermarketLivePanel> m_SupermarketLivePanel;
    Ref<CanvasGroup> m_DoorCanvasGroup;
    Ref<Node> m_LeftDoor, m_RightDoor, m_TextOpen, centerPos;
    bool canClickExit = true;
    // Runs whenever the doors have opened, until whoever set it clears it.
    Action onFinishOpenDoor;
    Ref<LinearLayout> m_DoorLayout;
    Ref<Node> m_SupermarketCloseBtn;

    void Show() override;
    void ResetPopup();
    // Gives the machines their free plays back on a new day.
    void CheckNewDay();
    void OnClickOpenDoor();
    void ToPayCounter();
    void ToLivePanel();

    void SetCanClickExit(bool canExit);
    void OnClickHide();
    void Hide() override { Hide(std::nullopt); }
    // Returns to the home screen, which goes on with the live's reward if there is one.
    void Hide(std::optional<BaseRewardResponse> response) { ReturnHome(std::move(response)); }

    void Awake() override;
};

}  // namespace scoop
