#pragma once

#include "modes/serving/serving_done_controller.hpp"

namespace scoop {

// The part-time job's result screen. It counts the VIPs apart, and has a second layout for a shift that earned nothing.
class PJDoneController : public ServingDoneController {
public:
    PJDoneController()
        : ServingDoneController(GameEnums::GameMode::PartTimeJob, GameAchievementVariable::PlayPartTime) {}

    Ref<Node> successHolder, failHolder;
    Ref<Node> normalCustomerMove, vipCustomerHolder, vipCustomerIcon;
    Ref<Text> txtVIPCustomer;
    Ref<Rig> failAnimation;

    PJDoneController& SetNormalReward(int normalGold, int vipGold);
    PJDoneController& SetServedCustomer(int normalCount, int vipCount);

private:
    void PresentResult() override;
    Routine CountOtherCustomers() override;
    int CustomersGold() const override { return _normalCustomerGoldReward + _vipCustomerGoldReward; }

    int _vipCustomer = 0;
    int _vipCustomerGoldReward = 0;
};

}  // namespace scoop
