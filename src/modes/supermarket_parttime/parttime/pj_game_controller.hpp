#pragma once

#include <map>
#include <vector>

#include "modes/serving/serving_game_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_order_chooser.hpp"

namespace scoop {

class PJCookingMethodController;
class PJCustomerController;
class PJIngredientHintController;
class PJRecipeController;
class PJSelectIngredientsController;
class PJTrayController;
struct PartTimeJobConfigSO;

NAMED_ENUM(PJGameState, None, Ready, Start, NpcEntering, Ordering, Validating, Skipping, RunOutOfTime, FindNewRecipe,
           GameOver);

// The rules of the part-time job: customers order desserts, and the player fills the trays, picks a method and cooks.
// A shift ends only when enough customers are served. Its gold and its new recipes are granted at the claim, and never
// before; a bought ingredient is kept at once. The screens follow the trays and the method through notifications.
class PJGameController : public ServingGameController {
public:
    static constexpr int MAX_TRAY = 3;

    // One press of Cook. An emptied tray is PJIngredient::None.
    struct PlayerSelectionData {
        std::vector<PJIngredient> ingredient;
        PJCookingMethod cookingMethod = PJCookingMethod::None;
    };
    using IngredientsByCategory = std::map<PJIngredientCategory, std::vector<const PJIngredientSO*>>;

    PJGameController() : ServingGameController("PopupPartTimeJob", "part_time_job_bonus_reward") {
        TIME_LIMIT_PER_CUSTOMER = 15;
    }

    int REWARD_PER_VIP_CUSTOMER = 2000;
    float VIP_CUSTOMER_RATE = 0.35f;
    float BUTTON_SKIP_SHOW_TIME = 15;
    float BUTTON_SUGGEST_SHOW_TIME = 0;
    int BONUS_HINT_1_REWARD = 200;
    int BONUS_HINT_2_REWARD = 100;
    int STARTING_HINT = 2;

    const PartTimeJobConfigSO* pjConfig = nullptr;
    Ref<PJSelectIngredientsController> selectIngredientsController;
    Ref<PJTrayController> trayController;
    Ref<PJIngredientHintController> ingredientHintController;
    Ref<PJCookingMethodController> cookingMethodController;
    Ref<PJRecipeController> recipeController, recipeDebugController;
    // Each holds its button, so that its scale does not fight the button's squash.
    Ref<Node> btnCook, btnSkip, btnSuggest;
    Ref<Node> btnSuggestAd;
    Ref<Text> txtCook, txtSkip, txtSuggest, txtEarned;
    // Enabled while the attempt is incomplete.
    Ref<Component> btnCookEffect;
    Ref<Rig> failAnim;
    Ref<Node> titleSelectCookingMethod, titleSelectOneCookingMethod;
    Ref<Node> goldFlyPos, productNewRecipeRectTransform, iconRecipeBook;
    Ref<Image> imgProduct, maskFindNewRecipe;

    // A claim has unlocked a recipe; the popup reads and clears it.
    bool ShowUnlockNewProduct = false;
    bool isFirstTimePlay = false;
    bool isFirstTimeFindNewRecipe = false;

    PJGameController& Initialize();
    void Play() override { SwitchGameState(PJGameState::Start); }
    void ClearGame() override { SwitchGameState(PJGameState::Ready); }
    void SwitchGameState(PJGameState state);
    PJGameState CurrentState() const { return _currentState; }
    const PJOrder& CurrentOrder() const { return _currentProduct; }
    int TotalCustomersServeRequire() const { return TOTAL_CUSTOMER_SERVE_REQUIRE; }
    int ServedNormalCustomer() const { return _servedNormalCustomer; }
    int ServedVipCustomer() const { return _servedVipCustomer; }
    int GetServedCustomerCount() const override { return _servedNormalCustomer + _servedVipCustomer; }
    const IngredientsByCategory& IngredientDatabaseByCategory() const { return _ingredientDatabaseByCategory; }
    PJCustomerController& Customer() const;

    void MakeProduct();
    void SkipCustomer();
    void TestCorrectProduct() { HandleCorrectProduct(); }
    void StartFindNewRecipe() { StartRoutine(IEFindNewRecipe()); }

    // Unlocks it first if it must, for gold or an advertisement, even when the trays are full.
    void GetMoreIngredient(const PJIngredientSO& ingredient);
    void AddIngredient(const PJIngredientSO& ingredient);
    void RemoveIngredient(int trayIndex);
    void RemoveIngredientsAll();
    // -1 when all are full.
    int FindEmptyTray() const;
    bool IsSelectedAnyIngredient() const;
    void SetCookingMethod(PJCookingMethod method);
    // Says in a toast what is missing.
    bool CanMakeProduct() const;
    PJGameController& UpdateUI();
    void PlayNotEnoughGoldAnimation() const;

    void OnClickSuggest();
    bool IsUsingHintByAd() const { return _currentOrderHintStep == PJOrderHintStep::Hint3; }
    bool PointsAtRightChoices() const { return isFirstTimePlay || IsUsingHintByAd(); }
    bool IsCorrectIngredient(PJIngredient ingredient) const;
    bool IsCorrectMethod(PJCookingMethod method) const;

    int GetNormalRewardCount() const override;
    void UnlockProduct(const PJProductModel& order);
    void TrackGameEvent(bool isExit) override;
    void OnGameOver() { TrackGameEvent(false); }

private:
    void CallCustomer() override { SwitchGameState(PJGameState::NpcEntering); }
    void OnCustomerArrived() override { SwitchGameState(PJGameState::Ordering); }
    void OnTimeOut() override { SwitchGameState(PJGameState::RunOutOfTime); }
    void EndGame() override { SwitchGameState(PJGameState::GameOver); }
    bool IsOrdering() const override { return _currentState == PJGameState::Ordering; }
    void OnCustomerLeft() override;
    void StopSession() override;
    void OnCountdownPass() override;
    void FillResult() override;
    void GrantReward(SendRewardType type, int amount) override;

    // The session.
    void ReadTuning();
    void WireKitchen();
    void ResetGame();
    void StartGame();
    void StartNpcEntering();
    void StartOrdering();
    void StartValidating();
    void HandleCorrectProduct();
    void SendCustomerAway();
    void ShowSessionUI(float delay);
    void ShowTableUI();
    void HideSessionUI();
    void ClosePickerAndBooks();
    float ElapsedTime() const { return TIME_LIMIT_PER_CUSTOMER - _currentTime; }
    Routine IEWrongProduct();
    Routine IEFindNewRecipe();

    // The trays and the hints.
    std::vector<PJIngredient> TrayContents() const;
    bool IsCorrectProduct() const;
    void OnTrayChanged(const char* notification, int trayIndex, const PJIngredientSO& ingredient);
    void ShowMethodsIfNeeded();
    void ClearAttempt();
    void UnlockIngredient(const PJIngredientSO& ingredient);
    void TakeIngredient(const PJIngredientSO& ingredient);
    void WatchAdvertisement(const std::string& placement, Action onWatched);
    void SetHintStep(PJOrderHintStep step);
    int HintBonus() const;
    void OpenRecipeBook();

    // What is shown between the states.
    static void ScaleButton(Node& button, float to, float seconds);
    // Under one of the three texts "<term>1" to "<term>3"; a few draws are spent on one that differs from the last.
    static void PopButton(Node& button, Text& caption, const std::string& term, float seconds, int draws = 1);
    void ResetDisplays();
    void PlayStartGameAnimation();
    void PlaySuggestPause();
    void ShowProductPicture(const PJProductModel& order, bool sparkling);
    void HideProduct();
    Routine IEPlaySuccessAnim();
    Routine PlayFinishProductAnimation(PJOrder order);
    Routine IEPlayFailAnim();
    Routine IESkippingAnimation();
    Routine IERunOutOfTimeAnimation();
    Routine IEFindNewRecipeAnimation();

    PJGameState _currentState = PJGameState::None;
    int _servedVipCustomer = 0;
    int _bonusGold = 0;
    PJOrderChooser m_Orders;
    PJOrder _currentProduct, _lastSuccessProducts;
    PJOrderHintStep _currentOrderHintStep = PJOrderHintStep::None;
    // It grows to MAX_TRAY as trays are first used; an emptied one is null.
    std::vector<const PJIngredientSO*> _currentIngredients;
    PJCookingMethod _currentCookingMethod = PJCookingMethod::None;
    std::vector<PJOrder> _successNewProducts, _productHistory;
    std::vector<std::vector<PlayerSelectionData>> _playerSelectionHistory;
    IngredientsByCategory _ingredientDatabaseByCategory;
    bool m_SkipShown = false;
    bool m_SuggestShown = false;
    Tween _tweenSuggestBtnSequence;
    Vec2 _rewardEndPos{0};
};

}  // namespace scoop
