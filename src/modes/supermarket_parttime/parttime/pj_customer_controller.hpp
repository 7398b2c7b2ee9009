#pragma once

#include "modes/serving/serving_customer.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"
#include "modes/supermarket_parttime/parttime/recipes/recipe_sequence.hpp"

namespace scoop {

class Text;

// The part-time job's customer, who may be a VIP and tells the order in more or less detail. One stands at the counter,
// and a silent copy in the ingredient picker.
class PJCustomerController : public ServingCustomer {
public:
    Ref<Text> txtOrder, txtBonus, txtBonusGoldReward;
    Ref<Node> crown, bonusContainer;
    // The golden shine around a VIP.
    Ref<Node> vipLook;
    Ref<Image> imgBackground;
    Picture normalBackground, vipBackground;
    RecipeSequence recipe;
    float typingSpeed = 0.005f;

    PJCustomerController& SetVipCustomerRate(float rate);
    PJCustomerController& SetVipReward(int gold);
    PJCustomerController& SetVip(bool isVip);
    bool IsVipCustomer() const { return _isVipCustomer; }
    // By chance; but while a daily quest asks for a VIP and none was served, the last customer is one.
    void RandomVipStatus();
    void ResetNPCVipState(bool isVip) { SetVip(isVip).ReUpdateMeshSkin(); }
    void ReUpdateMeshSkin();

    PJCustomerController& Initialize() override;
    void PrepareForNewNpc() override;
    void SetSkin(const std::string& skinName) override;
    void MoveToCenter() override;

    void ShowOrder(const PJProductModel& order, PJOrderHintStep step, bool typeWriter);
    void ShowHint3(const PJProductModel& order);
    // A sentence that is shown already is not typed again.
    void StartDialogue(const std::string& sentence, bool typeWriter);

private:
    Routine TypeSentence(std::string sentence);

    float _vipCustomerRate = 0;
    bool _isVipCustomer = false;
    bool _lastCustomerIsVip = false;
    int _vipGoldReward = 0;
    RoutineHandle typingCoroutine;
};

}  // namespace scoop
