#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/records/offer_data.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;

// A gift of ruby after an interstitial, with a suggestion to remove advertisements. A failed grant leaves it open.
class PopupInterRewards : public SingletonPopup<PopupInterRewards> {
public:
    static PopupInterRewards& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupInterRewards");
    }
    static bool CanShow();

    Ref<Text> txtBuyRemoveAdDesc;
    Ref<Node> btnRemoveAd, rewardHolder;

    void ShowReward(const std::string& placement, std::function<void(bool)> nextAction);
    void LoadReward();
    void UpdateUI();
    void ClickReceive();
    void OnClickRemoveAd();
    void Close();

    void OnEnable() override;

private:
    void Continue();

    std::function<void(bool)> actionNext;
    std::optional<OfferData> offerData;
    std::string location;
};

}  // namespace scoop
