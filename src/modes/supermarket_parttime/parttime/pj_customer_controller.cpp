/*
 * Adds VIPs and spoken orders to the shared serving customer. The VIP status is drawn when a new
 * customer is prepared; the skin, the vibration, the crown and the bubble's background then follow
 * it. ShowOrder opens the bubble and picks the sentence for the hint step, which StartDialogue
 * sets at once or types out in a coroutine.
 */
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/render/image.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/utils/node_utils.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"

namespace scoop {
namespace {

bool HasVipQuest() {
    return std::ranges::any_of(DBHelper::Progress().daily_quest, [](const auto& entry) {
        const DailyQuestData* quest = DailyQuestManager::getInstance().GetDailyQuestData(entry.first);
        return quest && quest->type == DailyQuestType::PartTimeVip;
    });
}

}  // namespace

PJCustomerController& PJCustomerController::SetVipCustomerRate(float rate) {
    _vipCustomerRate = rate;
    return *this;
}

PJCustomerController& PJCustomerController::SetVipReward(int gold) {
    _vipGoldReward = gold;
    return *this;
}

PJCustomerController& PJCustomerController::SetVip(bool isVip) {
    _isVipCustomer = isVip;
    return *this;
}

PJCustomerController& PJCustomerController::Initialize() {
    // Decided once, on the first call, so the game controller must be set before it. A customer
    // without one, like a copy outside the game, keeps the flag false, and RandomVipStatus then
    // returns before it uses the controller.
    if (!IsInitialize()) _lastCustomerIsVip = _gameController && HasVipQuest();
    ServingCustomer::Initialize();
    return *this;
}

void PJCustomerController::PrepareForNewNpc() {
    // Must be settled before the new skin is set, because SetSkin shows or hides the shine by this
    // status.
    RandomVipStatus();
    crown->SetActive(false);
    ServingCustomer::PrepareForNewNpc();
}

void PJCustomerController::RandomVipStatus() {
    const bool previousWasVip = std::exchange(_isVipCustomer, Random::Value() < _vipCustomerRate);
    if (!_lastCustomerIsVip || previousWasVip) return;
    const auto& game = static_cast<const PJGameController&>(*_gameController);
    // With 5 customers required, 4 normal ones served and no VIP, one place is left and the draw
    // is overruled. If the previous customer was a VIP, the draw stands.
    if (game.TotalCustomersServeRequire() - game.ServedNormalCustomer() == 1 && game.ServedVipCustomer() == 0)
        _isVipCustomer = true;
}

void PJCustomerController::SetSkin(const std::string& skinName) {
    ServingCustomer::SetSkin(skinName);
    ReUpdateMeshSkin();
}

void PJCustomerController::ReUpdateMeshSkin() { vipLook->SetActive(_isVipCustomer); }

void PJCustomerController::MoveToCenter() {
    ServingCustomer::MoveToCenter();
    if (_isVipCustomer) InGameManager::VibrateDevice();
}

void PJCustomerController::ShowOrder(const PJProductModel& order, PJOrderHintStep step, bool typeWriter) {
    OpenOrder();
    bonusContainer->SetActive(_isVipCustomer);
    crown->SetActive(_isVipCustomer);
    imgBackground->picture = _isVipCustomer ? vipBackground : normalBackground;
    recipe.Hide();
    if (step == PJOrderHintStep::Hint3) ShowHint3(order);
    // Hint1 uses its own sentence, while Hint2 and Hint3 share the "hint2_" one; Hint3 differs by
    // the recipe shown with it.
    if (step != PJOrderHintStep::None)
        StartDialogue(PartTimeUtils::Localize(step == PJOrderHintStep::Hint1 ? "hint_" : "hint2_", order.Product()),
                      typeWriter);
    MyUtils::ForceRebuildLayoutImmediate(*orderHolder);
}

void PJCustomerController::ShowHint3(const PJProductModel& order) {
    txtBonus->SetText(LanguageUtils::GetLocalizeString("bonus", "Bonus", LanguageCategory::Common) + ":");
    txtBonusGoldReward->SetText("+" + std::to_string(_vipGoldReward));
    recipe.Show(order.Ingredients(),
                GameResourceManager::getInstance().GetCookingMethodByNameCode(order.CookingMethod()));
}

void PJCustomerController::StartDialogue(const std::string& sentence, bool typeWriter) {
    if (txtOrder->GetText() == sentence) return;
    // The old coroutine would otherwise go on writing its own sentence over the new one.
    typingCoroutine.Stop();
    if (typeWriter)
        typingCoroutine = StartRoutine(TypeSentence(sentence));
    else
        txtOrder->SetText(sentence);
}

Routine PJCustomerController::TypeSentence(std::string sentence) {
    // Counts visible characters, not bytes, so that markup and multi-byte letters are not cut in
    // half.
    for (int shown = 0; shown < VisibleLength(sentence); ++shown) {
        txtOrder->SetText(VisiblePrefix(sentence, shown));
        co_await Seconds(typingSpeed);
    }
    txtOrder->SetText(sentence);
}

}  // namespace scoop
