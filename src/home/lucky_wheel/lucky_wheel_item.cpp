/*
 * Shows one prize of the wheel and blinks the bulbs on its rim. SetupReward only stores the row,
 * and nothing changes on screen until UpdateUI runs.
 */
#include "home/lucky_wheel/lucky_wheel_item.hpp"

#include "engine/render/text.hpp"
#include "foundation/text/number_helper.hpp"
#include "shell/items/deco_preview.hpp"

namespace scoop {

LuckyWheelItem& LuckyWheelItem::SetupReward(const LuckyWheelData& row) {
    data = row;
    return *this;
}

void LuckyWheelItem::UpdateUI() {
    constexpr int kBigGold = 1000;
    // A decoration counts as 0 gold, which hides both coin pictures and the amount. Otherwise 999
    // shows the small picture and 1000 the big one.
    const int gold = data.isDecorReward ? 0 : data.gold;
    smallGold->SetActive(gold > 0 && gold < kBigGold);
    bigGold->SetActive(gold >= kBigGold);
    txtDesc->SetActive(gold > 0);
    txtDesc->SetText(ShortNumberUtils::AbbreviateNumber(static_cast<float>(gold)));
    decorRewardHolder->SetActive(data.isDecorReward);
    if (!data.isDecorReward) return;
    m_DecoContainer->Show(data.decorType, data.decorNameCode, data.decorIcon);
    txtName->SetText(DecoPreview::NameOf(data.decorType, data.decorNameCode));
}

Routine LuckyWheelLightBulb::Blink() {
    // Even bulbs start lit and odd ones dark. All flip every half second, so neighbours stay
    // opposite.
    for (bool on = bulbIndex % 2 == 0;; on = !on) {
        lightOn->SetActive(on);
        lightOff->SetActive(!on);
        co_await Seconds(0.5);
    }
}

}  // namespace scoop
