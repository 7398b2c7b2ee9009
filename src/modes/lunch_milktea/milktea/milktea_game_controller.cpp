/*
 * Runs the milk-tea game as a state machine, in which SwitchGameState stores the new state and
 * calls its handler. A customer enters, StartOrdering draws an order, and the table opens for
 * MakeMilkTeaController, whose finished drink comes back through MakeProduct. Validation then
 * leads either to the success routine and the customer's exit or back to Ordering with the same
 * order. The order and the first-time flag are static, because the step controllers read them for
 * the tutorial without a reference to this object.
 */
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"

#include <fmt/format.h>

#include <cmath>

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/user_data.hpp"
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "modes/lunch_milktea/milktea/make_milk_tea_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_customer_controller.hpp"
#include "modes/serving/serving_panels.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

constexpr char kFirstTimeKey[] = "mt_is_first_time";

// Gives one text for the tracking, such as "Boba_Brown_Jelly_Cheese_Green |
// Jelly_Coconut_Boba_Black_Orange": toppings from the bottom up, then the tea.
std::string Describe(const std::vector<MilkTeaModel>& drinks) {
    std::string text;
    for (const MilkTeaModel& drink : drinks) {
        if (!text.empty()) text += " | ";
        for (MilkTea_Topping topping : drink.toppingIndexes) text += fmt::format("{}_", EnumName(topping));
        text += EnumName(drink.teaIndex);
    }
    return text;
}

}  // namespace

MilkTeaModel MilkteaGameController::GenerateRandomMilkTeaModel() {
    using enum MilkTea_Topping;
    static constexpr MilkTea_Topping kBobas[] = {Boba_Brown, Boba_Black, Boba_White};
    static constexpr MilkTea_Topping kJellies[] = {Jelly_Strawberry, Jelly_Cheese, Jelly_Coconut};
    static constexpr MilkTea_TeaWater kTeas[] = {MilkTea_TeaWater::Green, MilkTea_TeaWater::Orange};
    const auto bottom = static_cast<MilkTea_Topping>(Random::Range(1, 7));
    // The top is taken from the other kind than the bottom, as the topping step closes all trays
    // of a kind once one of them is used. Six bottoms, three tops and two teas make 36 possible
    // orders.
    const MilkTea_Topping top = Random::Pick(MilkteaUtils::MilkTea_IsJelly(bottom) ? kBobas : kJellies);
    return {{bottom, top}, Random::Pick(kTeas)};
}

void MilkteaGameController::Awake() {
    m_MakeMilkTeaController->m_OnDoneMakingMilkTea.Set(this, &MilkteaGameController::MakeProduct);
}

MilkteaGameController& MilkteaGameController::Initialize() {
    // Later calls return at once, so the settings are read and the screens wired a single time.
    if (std::exchange(_isInitialized, true)) return *this;
    ReadSettings("mt_");
    // The drinks are timed in whole seconds.
    TIME_LIMIT_PER_CUSTOMER = std::trunc(TIME_LIMIT_PER_CUSTOMER);
    WireScreens();
    ClearGame();
    return *this;
}

void MilkteaGameController::SwitchGameState(MilkteaGameState state) {
    // The state is stored before its handler runs, so a handler may set another one, as GetReady
    // does. Asking for the current state again does nothing; whether a change makes sense is for
    // the callers to check.
    if (std::exchange(_currentState, state) == state) return;
    switch (state) {
        case MilkteaGameState::None: return;
        case MilkteaGameState::Ready: return GetReady();
        case MilkteaGameState::Start: return StartGame();
        case MilkteaGameState::NpcEntering: return StartNpcEntering();
        case MilkteaGameState::Ordering: return StartOrdering();
        case MilkteaGameState::Validating: return StartValidating();
        case MilkteaGameState::RunOutOfTime: return StartRunOutOfTime();
        case MilkteaGameState::GameOver: return FinishSession();
    }
}

void MilkteaGameController::GetReady() {
    startPlayController->Show();
    ResetSession();
    // The order is static and would otherwise outlive the round, leaving the tutorial with an old
    // drink to point at.
    _customerOrder.reset();
    rewardHolder->SetActive(false);
    HideProduct();
    _orderHistory.clear();
    _playerHistory.clear();
    m_MakeMilkTeaController->ResetData();
    // Back to None, or the next ClearGame would count as no change and be ignored. That matters
    // already at the opening, where Initialize and then the scene's Start both call it.
    _currentState = MilkteaGameState::None;
}

void MilkteaGameController::StartGame() {
    // A missing key reads as 1, so a player without saved data counts as new. The key is set to 0
    // at once, and the flag alone carries the tutorial through the rest of this game.
    is_first_time_play = UserData::GetDataInt(kFirstTimeKey, 1) == 1;
    if (is_first_time_play) UserData::SetDataInt(kFirstTimeKey, 0);
    startPlayController->Hide();
    rewardHolder->SetActive(true);
    StartSession();
    ++DBHelper::Progress().play_make_milk_tea;
    DBHelper::SaveGameData();
    m_MakeMilkTeaController->SetImgActive(true);
}

void MilkteaGameController::StartNpcEntering() {
    _currentTime = TIME_LIMIT_PER_CUSTOMER;
    customerController->MoveToCenter();
}

void MilkteaGameController::StartOrdering() {
    _customerOrder = GenerateRandomMilkTeaModel();
    _orderHistory.push_back(*_customerOrder);
    // Counts the wrong drinks for one order, so it starts again with each new one.
    _failCount = 0;
    ShowSessionUI(0);
}

void MilkteaGameController::ShowSessionUI(float delay) {
    // Shows the order only if the session UI was hidden, so a second call cannot start the drink
    // over. HideSessionUI sets the same flag back.
    if (!std::exchange(isHidingSessionUI, false) || !_customerOrder) return;
    customerController->GetNode().Require<MilkteaCustomerController>().ShowOrder(*_customerOrder);
    ShowTableAfter(delay, [this] { m_MakeMilkTeaController->StartMakingMilkTea(); });
}

void MilkteaGameController::HideSessionUI() {
    if (!std::exchange(isHidingSessionUI, true)) customerController->HideOrder();
}

void MilkteaGameController::MakeProduct(const MilkTeaModel& model) {
    // Drops a drink that is finished after the time ran out, or while another is being judged.
    if (!IsOrdering()) return;
    _myMilkTeaModel = model;
    _playerHistory.push_back(model);
    SwitchGameState(MilkteaGameState::Validating);
}

void MilkteaGameController::TestCorrectProduct() {
    if (!IsOrdering() || !_customerOrder) return;
    // Stops the steps first, so that the drink in progress cannot go on after the order is served.
    m_MakeMilkTeaController->StopMaking();
    MakeProduct(*_customerOrder);
}

void MilkteaGameController::StartValidating() {
    HideSessionUI();
    m_MakeMilkTeaController->m_MilkteaObject->HideCup();
    IsCorrectProduct() ? HandleCorrectProduct() : HandleWrongProduct();
    ResumeGame();
}

void MilkteaGameController::HandleCorrectProduct() {
    StopCountdown();
    ++_servedNormalCustomer;
    // With the default of 2 the hand guides the first two customers: after one, 1 >= 2 is false,
    // and after the second the flag falls.
    if (_servedNormalCustomer >= TravinFirebase_RemoteConfig::GetConfigInt("cf_mt_customer_tut_first_time", 2))
        is_first_time_play = false;
    PulseServedCounter();
    StartRoutine(IEPlaySuccessAnim());
}

void MilkteaGameController::HandleWrongProduct() {
    // The countdown is not stopped here, unlike for a correct drink, so a mistake costs the
    // customer's time.
    ++_failCount;
    StartRoutine(IEPlayFailAnim());
}

Routine MilkteaGameController::IEPlaySuccessAnim() {
    CheerSuccess("success_milktea", LanguageCategory::Milktea);
    co_await PlayFinishProductAnimation();
    ExitAndPrepareNextCustomer();
}

Routine MilkteaGameController::IEPlayFailAnim() {
    customerController->PlaySadAnimation();
    ShowResultTextWithAnim("failure_milktea", LanguageCategory::Milktea, "red", 0.5f);
    co_await Seconds(2);
    // The time may have run out meanwhile.
    if (_currentState != MilkteaGameState::Validating) co_return;
    // The first mistake on an order ends in the idle pose, the second and later ones in the angry
    // one. Going back through StartOrdering would set this count to 0 again.
    _failCount > 1 ? customerController->PlayAngryAnimation() : customerController->PlayIdleAnimation();
    // Not through SwitchGameState, which would draw a new order.
    _currentState = MilkteaGameState::Ordering;
    ShowSessionUI(0);
}

Routine MilkteaGameController::PlayFinishProductAnimation() {
    // HideProduct left the holder inactive and the product at scale 0, so it has to be placed
    // again before each showing.
    PlaceProduct(true);
    m_Product->SetMilkTeaFromModel(_myMilkTeaModel);
    co_await PulseProduct(*m_ProductTransform);
    StopSparkle();
    co_await tween::LocalMove(productHolder, productFinishedRectTransform->LocalPosition(), 0.4f)
        .SetEase(Ease::OutQuad);
    co_await Seconds(0.5);
}

void MilkteaGameController::StartRunOutOfTime() {
    HideSessionUI();
    // Ends the drink in progress, so an unfinished one never reaches the player's history. The
    // customer leaves a second later.
    m_MakeMilkTeaController->StopMaking();
    m_MakeMilkTeaController->HideSelectionGuideText();
    After(Seconds(1), [this] { ExitAndPrepareNextCustomer(); });
}

void MilkteaGameController::ExitAndPrepareNextCustomer() {
    HideProduct();
    customerController->HideOrder();
    customerController->ExitScreen();
}

void MilkteaGameController::HideProduct() {
    StopSparkle();
    m_ProductTransform->SetScale(0);
    productHolder->SetActive(false);
}

void MilkteaGameController::GrantReward(SendRewardType type, int amount) {
    DBGameData& record = DBHelper::GameData();
    DBHelper::IncreaseGold(record, amount, fmt::format("milktea_{}_reward", EnumName(type)));
    // Each reward counts as 1 towards the quest, whatever the amount of gold.
    DailyQuestManager::getInstance().RecordAddQuest(record, DailyQuestType::PlayMilktea, 1);
}

void MilkteaGameController::TrackGameEvent(bool isExit) {
    // Leaving early is reported as no success even if customers were served; a finished game needs
    // at least one.
    GameTracking::Track_Milktea(DBHelper::Progress().play_make_milk_tea, !isExit && _servedNormalCustomer > 0,
                                static_cast<int>(_currentTime), Describe(_orderHistory), Describe(_playerHistory));
}

}  // namespace scoop
