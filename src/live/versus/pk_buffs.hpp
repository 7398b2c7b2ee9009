#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/named_enum.hpp"

namespace scoop {

class Image;
class Text;

// The save keeps the stock of each under its name.
NAMED_ENUM(PKBuffType, Rocket);
inline constexpr float kPKBuffSeconds = 5;

// Asks for a buff to start, and says whether it did.
using OnClickUsePKBuff = std::function<bool(PKBuffType)>;

// Spends one buff during a match, and shows how long it still lasts. It is hidden while there are none.
class PKBuffBtn : public Component {
public:
    PKBuffType m_PKBuffType = PKBuffType::Rocket;
    // The number owned.
    Ref<Text> m_TxtTimeLeft;
    Ref<Image> m_ActiveImg;
    float m_ActiveTime = kPKBuffSeconds;
    OnClickUsePKBuff m_OnClickButton;

    void ResetState();
    void OnClickBlessingBtn();
    void Use();

    void Update() override;

private:
    void SetUsing(bool active);
    void ShowStock();

    float m_CurrentTime = 0;
    bool isUsing = false;
    int buffCount = 0;
};

// Shows the stock of a buff, and adds to it for a rewarded video.
class PKBuffPurchase : public Component {
public:
    PKBuffType buffType = PKBuffType::Rocket;
    Ref<Text> m_CurrentBuffNum;

    // How many a video gives.
    static int Amount();
    void UpdateUI();
    void OnClickPurchaseBuff();
};

}  // namespace scoop
