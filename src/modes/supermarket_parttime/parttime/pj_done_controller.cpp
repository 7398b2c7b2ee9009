/*
 * Shows how a shift ended. Both setters must run before PresentResult, which chooses the success
 * or the fail layout by whether the customers and the bonus brought any gold. CountOtherCustomers
 * is a coroutine that counts the VIPs and then hands on to the base class.
 */
#include "modes/supermarket_parttime/parttime/pj_done_controller.hpp"

#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

PJDoneController& PJDoneController::SetNormalReward(int normalGold, int vipGold) {
    _normalCustomerGoldReward = normalGold;
    _vipCustomerGoldReward = vipGold;
    return *this;
}

PJDoneController& PJDoneController::SetServedCustomer(int normalCount, int vipCount) {
    _normalCustomer = normalCount;
    _vipCustomer = vipCount;
    return *this;
}

void PJDoneController::PresentResult() {
    const bool earned = CustomersGold() + _bonusGoldReward > 0;
    successHolder->SetActive(earned);
    failHolder->SetActive(!earned);
    vipCustomerHolder->SetActive(false);
    if (earned) return PlaySuccessAnimation();
    failAnimation->SetActive(true);
    failAnimation->ClearTracks();
    failAnimation->SetAnimation(0, "Uncomplet", false);
}

Routine PJDoneController::CountOtherCustomers() {
    // Without VIP gold the normal badge stays in the middle. With 900 gold from normal customers
    // and 4000 from VIPs, the second count runs from 900 to 4900.
    if (_vipCustomerGoldReward > 0) {
        tween::LocalMove(normalCusomerHolder, normalCustomerMove->LocalPosition(), 0.3f).SetEase(Ease::OutCubic);
        co_await NextFrame();
        co_await PlayShowServedCustomerAnimation(vipCustomerHolder, txtVIPCustomer, _vipCustomer);
        co_await PlayFlyGoldAnimation(_normalCustomerGoldReward, CustomersGold(), vipCustomerIcon, _vipCustomer);
    }
    co_await ServingDoneController::CountOtherCustomers();
}

}  // namespace scoop
