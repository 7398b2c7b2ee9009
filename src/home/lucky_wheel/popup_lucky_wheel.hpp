#pragma once

#include "engine/core/template.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Button;
class LuckyWheelItem;
class Text;

// The prize wheel. A spin draws its prize first and then turns that segment to the top; it cannot be closed meanwhile.
class PopupLuckyWheel : public SingletonPopup<PopupLuckyWheel> {
public:
    static PopupLuckyWheel& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/LuckyWheel/PopupLuckyWheel");
    }
    // A segment, by weight.
    static int GetRandonRewardIndex();

    Template rewardPrefab;
    Ref<Node> wheelTransform, adIcon, m_CloseBtn;
    Ref<Text> txtSpinCount;
    Ref<Button> spinButton;

    void Show() override;
    void Hide() override;
    void UpdateUI();
    // A forced spin needs neither a spin left nor an advertisement.
    void OnSpinButtonClick(bool forceSpin);
    void TestSpin() { OnSpinButtonClick(true); }

    void Awake() override;
    void OnDisable() override { isSpinning = false; }

private:
    void CreateAllRewards();
    void CheckIsNewDay();
    void SetSpinning(bool spinning);
    Routine SpinWheel();
    void GrantReward(int index);

    std::vector<Ref<LuckyWheelItem>> rewardItems;
    bool isSpinning = false;
};

}  // namespace scoop
