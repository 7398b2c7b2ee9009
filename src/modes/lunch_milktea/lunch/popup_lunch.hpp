#pragma once

#include "shell/popup/mode_popup.hpp"

namespace scoop {

class LunchLiveController;
class LunchTakeDrinkPanel;
class LunchTakeFoodPanel;
class LunchTakeTrayPanel;

// A visit to the canteen. The streamer fetches a tray once; then meals follow one another, each from the food menu
// through the drink to the live, until the player quits.
class PopupLunch : public SingletonPopup<PopupLunch, ModePopup> {
public:
    static PopupLunch& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupLunch"); }

    Ref<LunchTakeTrayPanel> m_TakeTray;
    Ref<LunchTakeFoodPanel> m_MenuPanel;
    Ref<LunchTakeDrinkPanel> m_DrinkPanel;
    Ref<LunchLiveController> m_LivePanel;
    // What the home screen needs to know of this visit's rewards; none before the first meal is claimed.
    std::optional<BaseRewardResponse> m_AfterPlayResponse;

    void Show() override;
    void ResetPopup();
    // The next meal.
    void ResetGame();
    // The menu comes back after the reward of a meal.
    void ExpectMenu();
    void ToMenuPanel();
    void ToDrinkPanel();
    void ToLivePanel();
    void AddToSummary(const BaseRewardResponse& reward);
    void OnClickHide() { AskToQuit(); }
    void Hide() override { ReturnHome(m_AfterPlayResponse); }

    void Awake() override;

private:
    void BeginMeal();
};

}  // namespace scoop
