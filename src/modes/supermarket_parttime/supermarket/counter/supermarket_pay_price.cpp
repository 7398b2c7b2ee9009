/*
 * Keeps one line of the bill: its code, quantity and price, and the texts that show them. An empty
 * namecode marks the line as free, which is how the panel finds one.
 */
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_price.hpp"

#include <fmt/core.h>

#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"

namespace scoop {

void SupermarketPayPrice::ResetState() {
    namecode.clear();
    quantity = price = 0;
    tween::Kill(GetNode());
    GetNode().SetScale(1);
    SetActive(false);
}

void SupermarketPayPrice::SetData(const std::string& code) {
    if (code.empty()) return;
    namecode = code;
    ShowText();
}

void SupermarketPayPrice::ShowText() {
    m_Text->SetText(fmt::format("{} x{}", ProductName(namecode), quantity));
    m_Price->SetText(std::to_string(price));
}

void SupermarketPayPrice::SetComboDisplay(const std::string& comboId) {
    namecode = "combo_" + comboId;
    m_Text->SetText(ComboName(comboId));
    m_Price->SetText(std::to_string(price));
}

void SupermarketPayPrice::PlayAnim() {
    SetActive(true);
    // A pulse cut short would otherwise leave its scale as the new starting point, and the line
    // would settle there. The whole pulse takes 2 x 0.3 = 0.6 seconds.
    tween::Kill(GetNode());
    GetNode().SetScale(1);
    tween::Scale(GetNode(), 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace scoop
