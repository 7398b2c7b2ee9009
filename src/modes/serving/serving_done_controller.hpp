#pragma once

#include "data/enums/game_achievement_variable.hpp"
#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Button;
class NotificationData;
class Rig;
class Text;

// The result screen of a serving game. Showing it records the finished play and counts up the customers and their
// gold. It pays nothing itself: its buttons call the game, and it flies the coins when it hears of the payment.
class ServingDoneController : public Component {
public:
    ServingDoneController(GameEnums::GameMode mode, GameAchievementVariable award) : m_Mode(mode), m_Award(award) {}

    // The length of a count-up.
    float spawnCustomerIconDelay = 4;
    Ref<Node> normalCusomerHolder, normalCustomerIcon;
    Ref<Text> txtNormalCustomer, txtSuccess, txtReward, txtClaimX2, txtBonusReward, txtNormalReward;
    Ref<Rig> victoryAnimation;
    Ref<Node> normalRewardTransform, goldFlyPos, goldInNormalReward, goldInBonusReward, bonusCurrencyHolder;
    Ref<Button> buttonClaimNormal, buttonClaimBonus;

    ServingDoneController& Initialize();
    bool IsInitialized() const { return _isInitialized; }
    ServingDoneController& SetServedCustomer(int count) { return With(_normalCustomer, count); }
    ServingDoneController& SetNormalReward(int gold) { return With(_normalCustomerGoldReward, gold); }
    ServingDoneController& SetBonusReward(int gold) { return With(_bonusGoldReward, gold); }
    ServingDoneController& SetAdReward(int gold) { return With(_adGoldReward, gold); }
    ServingDoneController& SetOnClickClaimNormalReward(Action action) {
        return With(_onClickClaimNormalReward, action);
    }
    ServingDoneController& SetOnClickClaimBonusReward(Action action) { return With(_onClickClaimBonusReward, action); }
    ServingDoneController& SetOnClickTryAgain(Action action) { return With(_onClickTryAgain, action); }
    ServingDoneController& SetOnClickHome(Action action) { return With(_onClickHome, action); }

    ServingDoneController& Show();
    ServingDoneController& Hide();
    void PlaySuccessAnimation() { StartRoutine(IESuccessAnimation()); }

    void OnClickClaimNormalReward();
    void OnClickClaimBonusReward();
    void OnClickTryAgain();
    void OnClickHome();
    void OnUpdateMoney(const NotificationData& payload);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void PresentResult() { PlaySuccessAnimation(); }
    // Between the normal customers and the bonus; it ends with CustomersGold on the counter.
    virtual Routine CountOtherCustomers();
    virtual int CustomersGold() const { return _normalCustomerGoldReward; }

    Routine PlayShowServedCustomerAnimation(Ref<Node> badge, Ref<Text> label, int count);
    Routine PlayFlyGoldAnimation(int from, int to, Ref<Node> icon, int customers);

    int _normalCustomer = 0;
    int _normalCustomerGoldReward = 0;
    int _bonusGoldReward = 0;
    int _adGoldReward = 0;

private:
    template <class T>
    ServingDoneController& With(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    void InitCountFX();
    // Notes where the served badge rests.
    void SetupPosition();
    void RecordPlay(float seconds);
    void ResetSuccessLayout();
    Routine IESuccessAnimation();
    Routine OfferDoubleReward();
    void CountUp(int from, int to, float seconds);

    GameEnums::GameMode m_Mode;
    GameAchievementVariable m_Award;
    bool _isInitialized = false;
    Vec2 _servedNormalHolderDefaultPos{0};
    Action _onClickClaimNormalReward, _onClickClaimBonusReward, _onClickTryAgain, _onClickHome;
};

}  // namespace scoop
