#pragma once

#include "home/daily_login/daily_login_manager.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Button;
class DailyLoginItem;

// The calendar with its two ways to claim: plainly, or doubled for an advertisement if the gift is gold.
class PopupDailyLogin : public SingletonPopup<PopupDailyLogin> {
public:
    static PopupDailyLogin& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/DailyLogin/PopupDailyLogin");
    }

    DailyLoginConfigSO dailyLoginConfig;
    Ref<Button> btnClaim;
    Ref<Node> m_BtnClaimX2, itemHolder;

    void Show() override;
    void UpdateUI();
    void OnClickClaim();
    void OnClickClaimAds();
    void EquipSkinReward(const std::string& skinName);
    void TestProceedToNextDay();

    void Awake() override;

private:
    // Null when there is nothing to claim today.
    const DailyLoginData* OpenGift() const;
    void LoadDailyLoginItems();
    void UpdateDailyLoginItems();
    void UpdateButtonClaim();
    void Claim(int factor);
    Routine PlayClaimAnimation(int day, std::optional<BaseRewardData> prize);

    std::vector<Ref<DailyLoginItem>> _dailyLoginItems;
};

}  // namespace scoop
