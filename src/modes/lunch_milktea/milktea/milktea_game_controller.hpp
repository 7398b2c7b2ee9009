#pragma once

#include <optional>
#include <vector>

#include "icecream/props/milk_tea_model.hpp"
#include "modes/serving/serving_game_controller.hpp"

namespace scoop {

class MakeMilkTeaController;
class MilkteaObjectUI;

NAMED_ENUM(MilkteaGameState, None, Ready, Start, NpcEntering, Ordering, Validating, RunOutOfTime, GameOver);

// The milk-tea game. Each customer orders two toppings and a tea; a wrong drink is made again while the clock runs on,
// and a customer who has waited too long makes way for the next. It ends only when enough have been served.
class MilkteaGameController : public ServingGameController {
public:
    MilkteaGameController() : ServingGameController("MilkteaScene", "milktea_bonus_reward") {}

    Ref<Node> m_ProductTransform;
    Ref<MilkteaObjectUI> m_Product;
    Ref<MakeMilkTeaController> m_MakeMilkTeaController;

    // True for the first drinks of the first game ever played.
    static bool IS_FIRST_TIME_PLAY() { return is_first_time_play; }
    static const std::optional<MilkTeaModel>& CustomerOrder() { return _customerOrder; }
    // One boba and one jelly, either at the bottom, and a tea.
    static MilkTeaModel GenerateRandomMilkTeaModel();

    MilkteaGameController& Initialize();
    // It rests at None while the start panel waits.
    MilkteaGameState CurrentState() const { return _currentState; }
    void SwitchGameState(MilkteaGameState state);
    void Play() override { SwitchGameState(MilkteaGameState::Start); }
    void ClearGame() override { SwitchGameState(MilkteaGameState::Ready); }

    // Hands a drink in; ignored unless a customer is waiting for one.
    void MakeProduct(const MilkTeaModel& model);
    void HandleWrongProduct();
    // Serves the current order without making it.
    void TestCorrectProduct();
    void TrackGameEvent(bool isExit) override;

    void Awake() override;

private:
    void CallCustomer() override { SwitchGameState(MilkteaGameState::NpcEntering); }
    void OnCustomerArrived() override { SwitchGameState(MilkteaGameState::Ordering); }
    void OnTimeOut() override { SwitchGameState(MilkteaGameState::RunOutOfTime); }
    void EndGame() override { SwitchGameState(MilkteaGameState::GameOver); }
    bool IsOrdering() const override { return _currentState == MilkteaGameState::Ordering; }
    void GrantReward(SendRewardType type, int amount) override;

    void GetReady();
    void StartGame();
    void StartNpcEntering();
    void StartOrdering();
    void StartValidating();
    void StartRunOutOfTime();

    void ShowSessionUI(float delay);
    void HideSessionUI();
    bool IsCorrectProduct() const { return _customerOrder == _myMilkTeaModel; }
    void HandleCorrectProduct();
    Routine IEPlaySuccessAnim();
    Routine IEPlayFailAnim();
    Routine PlayFinishProductAnimation();
    void ExitAndPrepareNextCustomer();
    void HideProduct();

    static inline bool is_first_time_play = false;
    static inline std::optional<MilkTeaModel> _customerOrder;

    MilkteaGameState _currentState = MilkteaGameState::None;
    MilkTeaModel _myMilkTeaModel;
    std::vector<MilkTeaModel> _orderHistory, _playerHistory;
};

}  // namespace scoop
