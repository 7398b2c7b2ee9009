#pragma once

#include "home/lucky_wheel/lucky_wheel_manager.hpp"

namespace scoop {

class DecoPreview;
class Text;

// The prize on one segment of the wheel.
class LuckyWheelItem : public Component {
public:
    Ref<Text> txtDesc, txtName;
    Ref<Node> smallGold, bigGold, decorRewardHolder;
    Ref<DecoPreview> m_DecoContainer;

    LuckyWheelItem& SetupReward(const LuckyWheelData& row);
    void UpdateUI();

private:
    LuckyWheelData data;
};

// A bulb on the rim, which blinks in turn with its neighbours.
class LuckyWheelLightBulb : public Component {
public:
    int bulbIndex = 0;
    Ref<Node> lightOn, lightOff;

    void OnEnable() override { StartRoutine(Blink()); }

private:
    Routine Blink();
};

}  // namespace scoop
