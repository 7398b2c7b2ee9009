#pragma once

#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;
struct LunchFoodSO;

// A popup about one food: its picture, and a sentence with its name.
class LunchFoodPopup : public SingletonPopupBase {
public:
    Ref<Node> m_FoodContainer;
    Ref<Text> m_BuyTxt;

protected:
    void ShowFood(const LunchFoodSO& food, const std::string& term, const std::string& english);
};

// Announces unlocked foods, one at each press of its button. A name without a record is passed over.
class PopupUnlockLunchFood : public SingletonPopup<PopupUnlockLunchFood, LunchFoodPopup> {
public:
    static PopupUnlockLunchFood& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupUnlockLunchFood");
    }

    using SingletonPopup::Show;
    Task<> ShowAsync(const std::vector<std::string>& listUnlockFood);
    void Show(const std::vector<std::string>& listRewardShow, Action OnContinueAction);
    void Show(const LunchFoodSO& foodSO);
    void OnClickBtn();
    void Close();

private:
    void ShowCurrent();

    Action ContinueAction;
    std::vector<std::string> listShowItems;
    int currentIndex = 0;
};

// Asks whether to unlock a food for a rewarded video. It stays open when the video fails.
class PopupUnlockLunchFoodAds : public SingletonPopup<PopupUnlockLunchFoodAds, LunchFoodPopup> {
public:
    static PopupUnlockLunchFoodAds& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupUnlockLunchFoodAds");
    }

    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;

    using SingletonPopup::Show;
    Task<bool> ShowAsync(const LunchFoodSO& foodSO);
    void Show(const LunchFoodSO& foodSO, std::function<void(bool)> OnContinueAction);
    void ClickWatchAds();
    // Answers yes without a video.
    void ClickContinue() { Answer(true); }
    void Close() { Answer(false); }
    void Hide() override;

private:
    void Answer(bool unlock);

    std::function<void(bool)> ContinueAction;
    std::string namecode;
};

}  // namespace scoop
