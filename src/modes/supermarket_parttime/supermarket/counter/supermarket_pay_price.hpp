#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Text;

// One line of the bill. It is free, and hidden, while it has no name code.
class SupermarketPayPrice : public Component {
public:
    std::string namecode;
    int quantity = 0;
    int price = 0;
    Ref<Text> m_Text, m_Price;

    void ResetState();
    void SetData(const std::string& code);
    void ShowText();
    void AddPrice(int amount) { price += amount; }
    void SetComboDisplay(const std::string& comboId);
    void PlayAnim();
};

}  // namespace scoop
