/*
 * Runs a part-time shift as a state machine: SwitchGameState records the new state and starts its
 * work, and the handlers or their coroutines later switch on. A customer enters, orders, and is
 * served, skipped or timed out; OnCustomerLeft then leads to the recipe discovery or to
 * ContinueOrEnd. Cooking, skipping, choosing a method and opening the picker work only while
 * ordering. The flag isHidingSessionUI tells whether the table is down, so that ShowSessionUI and
 * HideSessionUI act once per change.
 */
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/render/text.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_hint_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_select_ingredients_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_tray_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_panels.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_controller.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

using Remote = TravinFirebase_RemoteConfig;
using Behavior = PJSelectIngredientsController::Behavior;

// These keys name values in the player's saved data. Renaming one makes the game treat its event
// as not yet seen, and the first-time help appears again.
constexpr char kFirstTimeKey[] = "pj_is_first_time";
constexpr char kFoundRecipeKey[] = "pj_find_new_recipe";
constexpr char kHandShownKey[] = "part_time_hand_tut";
constexpr float kReadingTime = 2;
constexpr int kCaptionDraws = 5;

}  // namespace

// The cast is unchecked, so customerController must hold a PJCustomerController, as BuildShop
// assigns.
PJCustomerController& PJGameController::Customer() const {
    return static_cast<PJCustomerController&>(*customerController);
}

PJGameController& PJGameController::Initialize() {
    if (_isInitialized) return *this;
    // Every category but None gets a list, even an empty one, so that a category without
    // ingredients is still present. The lists hold pointers into the resource database, which must
    // therefore outlive this controller.
    for (PJIngredientCategory category : EnumValues<PJIngredientCategory>())
        if (category != PJIngredientCategory::None) _ingredientDatabaseByCategory[category] = {};
    for (const PJIngredientSO& ingredient : GameResourceManager::getInstance().PartTimeIngredientDatabase())
        if (ingredient.category != PJIngredientCategory::None)
            _ingredientDatabaseByCategory[ingredient.category].push_back(&ingredient);
    m_Orders = PJOrderChooser(pjConfig->availableProducts);
    // Comes before the wiring, which passes the numbers on by value: the customer would not notice
    // a rate that is read later.
    ReadTuning();

    Customer().SetVipCustomerRate(VIP_CUSTOMER_RATE).SetVipReward(REWARD_PER_VIP_CUSTOMER);
    static_cast<PJStartPlayController&>(*startPlayController).SetOnClickIngredientHint(Guard([this] {
        ingredientHintController->Show();
    }));
    WireScreens();
    WireKitchen();
    _rewardEndPos = rewardHolder->AnchoredPosition();
    ClearGame();
    _isInitialized = true;
    return *this;
}

// The second argument of a read is the value used when nothing is configured. With these, the
// suggest button is due from the start and the skip button after 15 seconds.
void PJGameController::ReadTuning() {
    ReadSettings("pj_");
    REWARD_PER_VIP_CUSTOMER = Remote::GetConfigInt("pj_reward_per_vip_customer", 2000);
    VIP_CUSTOMER_RATE = MyFirebase::GetRemoteConfigFloat("pj_vip_customer_rate", 0.35f);
    BUTTON_SKIP_SHOW_TIME = MyFirebase::GetRemoteConfigFloat("pj_btn_skip_show_time", 15);
    BUTTON_SUGGEST_SHOW_TIME = MyFirebase::GetRemoteConfigFloat("pj_btn_suggest_show_time", 0);
    BONUS_HINT_1_REWARD = Remote::GetConfigInt("pj_bonus_hint_1_reward", 200);
    BONUS_HINT_2_REWARD = Remote::GetConfigInt("pj_bonus_hint_2_reward", 100);
    STARTING_HINT = Remote::GetConfigInt("pj_starting_hint", 2);
}

void PJGameController::WireKitchen() {
    selectIngredientsController->SetGameController(*this)
        .SetMaxTray(MAX_TRAY)
        .SetConfig(pjConfig)
        .SetOnSelectIngredient(Guard([this](const PJIngredientSO& ingredient) { GetMoreIngredient(ingredient); }))
        .SetOnRemoveIngredient(Guard([this](int tray) { RemoveIngredient(tray); }))
        .SetOnclickRecipe(Guard([this] { OpenRecipeBook(); }))
        .SetFinishRecipeGuide(Guard([this] { ContinueOrEnd(); }))
        .Initialize();
    // The trays stay clickable in other states too, so the check is made when the click arrives
    // and not when the callback is set.
    const Action openPicker = Guard([this] {
        if (IsOrdering()) selectIngredientsController->Show();
    });
    // The count has to be set before Initialize, which builds the row from it once. The picker
    // gets the same number above, so that both show equally many trays.
    trayController->SetTrayCount(MAX_TRAY).SetOnClickTray(openPicker).Initialize();
    const auto chooseMethod = Guard([this](PJCookingMethod method) {
        if (IsOrdering()) SetCookingMethod(method);
    });
    cookingMethodController->SetGameController(*this).SetOnClick(chooseMethod).Initialize();
    for (const auto& book : {recipeController, recipeDebugController}) book->SetConfig(pjConfig).Initialize();
    ingredientHintController->SetConfig(pjConfig).Initialize();
}

void PJGameController::SwitchGameState(PJGameState state) {
    // Switching to the current state does nothing, so a repeated call cannot start a second
    // animation or finish a shift twice. The state is stored before its work begins, and a handler
    // may therefore switch again.
    if (std::exchange(_currentState, state) == state) return;
    switch (state) {
        case PJGameState::None: break;
        case PJGameState::Ready:
            startPlayController->Show();
            ResetGame();
            break;
        case PJGameState::Start: StartGame(); break;
        case PJGameState::NpcEntering: StartNpcEntering(); break;
        case PJGameState::Ordering: StartOrdering(); break;
        case PJGameState::Validating: StartValidating(); break;
        case PJGameState::Skipping:
            HideSessionUI();
            StartRoutine(IESkippingAnimation());
            break;
        case PJGameState::RunOutOfTime:
            HideSessionUI();
            StartRoutine(IERunOutOfTimeAnimation());
            break;
        case PJGameState::FindNewRecipe: StartFindNewRecipe(); break;
        case PJGameState::GameOver:
            // Closed directly and not through HideSessionUI, which returns at once when the table
            // is already down, as it is while the recipe guide is open.
            ClosePickerAndBooks();
            FinishSession();
            break;
    }
}

void PJGameController::ResetGame() {
    _servedVipCustomer = _bonusGold = 0;
    _currentProduct = nullptr;
    ResetSession();
    ResetDisplays();
    const std::size_t methods = GameResourceManager::getInstance().PartTimeCookingMethodDatabase().size();
    // With three methods the player is asked to choose, with one merely to tap it, and with none
    // neither title is shown.
    titleSelectCookingMethod->SetActive(methods > 1);
    titleSelectOneCookingMethod->SetActive(methods == 1);
    trayController->HideTray();
    ClosePickerAndBooks();
    ingredientHintController->Hide();
    _successNewProducts.clear();
    _productHistory.clear();
    _playerSelectionHistory.clear();
    ClearAttempt();
    // Ready is left again as soon as the reset is done. A later switch to Ready therefore counts
    // as a change and shows the start panel again.
    _currentState = PJGameState::None;
}

void PJGameController::StartGame() {
    // A player without a saved value counts as new. The stored value is cleared at once, so a
    // shift that is broken off still uses up the first time, while the member stays true until
    // enough customers are served.
    isFirstTimePlay = UserData::GetDataInt(kFirstTimeKey, 1) == 1;
    UserData::SetDataInt(kFirstTimeKey, 0);
    if (isFirstTimePlay) Customer().ResetNPCVipState(false);
    startPlayController->Hide();
    PlayStartGameAnimation();
    StartSession();
    ++DBHelper::Progress().pj_play_times;
    DBHelper::SaveGameData();
}

void PJGameController::StartNpcEntering() {
    // OnCustomerLeft takes this as the sign that the customer was served. Left over from the one
    // before, it would credit a customer who was skipped or ran out of time.
    _lastSuccessProducts = nullptr;
    _currentTime = TIME_LIMIT_PER_CUSTOMER;
    isFirstTimeFindNewRecipe = false;
    ClearAttempt();
    Customer().MoveToCenter();
}

void PJGameController::StartOrdering() {
    const PJCustomerController& customer = Customer();
    // The product of the previous customer goes in along with the VIP status; for the first
    // customer of a shift it is null, since ResetGame cleared it.
    _currentProduct = m_Orders.Choose(customer.IsVipCustomer(), _currentProduct);
    _productHistory.push_back(_currentProduct);
    // Opens this customer's list of attempts. StartValidating appends to the last list and relies
    // on there being one.
    _playerSelectionHistory.emplace_back();
    _failCount = 0;
    m_SkipShown = m_SuggestShown = false;
    // A configured 2 is cast to the step with that value. Anything outside 1 to 3, such as 0 or 7,
    // falls back to Hint1 and never reaches the cast.
    _currentOrderHintStep =
        STARTING_HINT >= 1 && STARTING_HINT <= 3 ? static_cast<PJOrderHintStep>(STARTING_HINT) : PJOrderHintStep::Hint1;
    // The picker has its own copy of the customer, which must get the same order, skin and status.
    // Setting it to Idle also clears the anger that the previous customer may have left behind.
    selectIngredientsController
        ->SetGuideNPC(_currentProduct, customer.CurrentSkin(), customer.IsVipCustomer(), REWARD_PER_VIP_CUSTOMER)
        .SetOrderHintStep(_currentOrderHintStep)
        .SetCustomerBehavior(Behavior::Idle);
    ShowSessionUI(kReadingTime);
}

void PJGameController::ShowSessionUI(float delay) {
    // Does nothing while the table is up, so the order is not announced twice. A new order is
    // given two seconds for reading before the table appears; after a wrong dish the delay is 0.
    if (!std::exchange(isHidingSessionUI, false)) return;
    Customer().ShowOrder(*_currentProduct, _currentOrderHintStep, true);
    ShowTableAfter(delay, [this] { ShowTableUI(); });
}

void PJGameController::ShowTableUI() {
    trayController->PlayShowTrayAnimation();
    // The pointing hand is shown with the first table and then remembered in the preferences, so
    // it does not return in later shifts.
    const bool firstTable = GamePlayerPrefs::GetInt(kHandShownKey) == 0;
    trayController->ShowTut(firstTable);
    if (firstTable) GamePlayerPrefs::SetInt(kHandShownKey, 1);
    ShowMethodsIfNeeded();
    PopButton(*btnCook, *txtCook, "cook_", 1);
    // Brings back at once the buttons whose time has passed. After a wrong dish at 20 seconds the
    // skip button returns with the table, as 20 is over 15; at 10 seconds it is left to
    // OnCountdownPass.
    if (ElapsedTime() > BUTTON_SKIP_SHOW_TIME) PopButton(*btnSkip, *txtSkip, "skip_", 1, kCaptionDraws);
    if (ElapsedTime() > BUTTON_SUGGEST_SHOW_TIME) PopButton(*btnSuggest, *txtSuggest, "suggest_", 1, kCaptionDraws);
    btnSuggestAd->SetActive(_currentOrderHintStep == PJOrderHintStep::Hint2);
}

void PJGameController::OnCountdownPass() {
    if (isHidingSessionUI) return;
    // At most one button pops per call, and each flag lets its button pop once per customer until
    // StartOrdering clears it. With the defaults, suggest comes on the first call and skip at 15
    // seconds. Skip is held back while the trays already hold the right product, so that the
    // player cooks it.
    if (ElapsedTime() >= BUTTON_SKIP_SHOW_TIME && !m_SkipShown && !IsCorrectProduct()) {
        m_SkipShown = true;
        PopButton(*btnSkip, *txtSkip, "skip_", 0.5f);
    } else if (ElapsedTime() >= BUTTON_SUGGEST_SHOW_TIME && !m_SuggestShown) {
        m_SuggestShown = true;
        PopButton(*btnSuggest, *txtSuggest, "suggest_", 0.5f);
    }
}

void PJGameController::HideSessionUI() {
    // Several states may ask for this in a row, and only the first call after the table was shown
    // has an effect. The flag it sets is also what lets ShowSessionUI work again.
    if (std::exchange(isHidingSessionUI, true)) return;
    ClosePickerAndBooks();
    Customer().HideOrder();
    trayController->HideTray();
    cookingMethodController->HideCookingMethod();
    for (const auto& button : {btnCook, btnSkip, btnSuggest}) ScaleButton(*button, 0, 0.2f);
    btnSuggestAd->SetActive(false);
}

void PJGameController::StopSession() {
    ServingGameController::StopSession();
    // A recipe guide that was open would otherwise call a customer into a closed or reset shift.
    selectIngredientsController->SetFindRecipeGuideState(false);
}

void PJGameController::ClosePickerAndBooks() {
    // Only the player's own closing of the guide calls the next customer.
    selectIngredientsController->SetFindRecipeGuideState(false).Hide();
    recipeController->Hide();
    recipeDebugController->Hide();
}

void PJGameController::MakeProduct() {
    if (IsOrdering() && CanMakeProduct()) SwitchGameState(PJGameState::Validating);
}

void PJGameController::StartValidating() {
    // Recorded before anything is cleared, and for wrong dishes as well, so the history holds
    // every attempt that was cooked for this customer.
    _playerSelectionHistory.back().push_back({TrayContents(), _currentCookingMethod});
    HideSessionUI();
    if (IsCorrectProduct())
        HandleCorrectProduct();
    else
        StartRoutine(IEWrongProduct());
    ResumeGame();
}

void PJGameController::HandleCorrectProduct() {
    if (!_currentProduct) return;
    // The dish is accepted, so the time must not run out during the animation that follows.
    StopCountdown();
    // A customer is counted either as a VIP or as a normal one, never as both. The result screen
    // pays and shows the two groups apart.
    ++(Customer().IsVipCustomer() ? _servedVipCustomer : _servedNormalCustomer);
    if (isFirstTimePlay && GetServedCustomerCount() >= Remote::GetConfigInt("cf_pj_customer_tut_first_time", 2))
        isFirstTimePlay = false;
    _bonusGold += HintBonus();
    _successNewProducts.push_back(_currentProduct);
    _lastSuccessProducts = _currentProduct;
    PulseServedCounter();
    // A sequence still running on the button could scale it up again, so it is stopped before the
    // scale is set to zero without a transition.
    _tweenSuggestBtnSequence.Kill();
    ScaleButton(*btnSuggest, 0, 0);
    StartRoutine(IEPlaySuccessAnim());
}

Routine PJGameController::IEWrongProduct() {
    ++_failCount;
    co_await IEPlayFailAnim();
    // The customer's time ran on meanwhile, and may have run out.
    if (_currentState != PJGameState::Validating) co_return;
    // The first wrong dish is forgiven; from the second on the customer is angry, here and in the
    // picker. StartOrdering sets the count back to zero for the next one.
    const bool angry = _failCount > 1;
    angry ? Customer().PlayAngryAnimation() : Customer().PlayIdleAnimation();
    selectIngredientsController->SetCustomerBehavior(angry ? Behavior::Angry : Behavior::Idle);
    // Set directly, because SwitchGameState would run StartOrdering, which chooses a new product
    // and forgets the failures. The customer has to keep the same order.
    _currentState = PJGameState::Ordering;
    ClearAttempt();
    ShowSessionUI(0);
}

void PJGameController::SkipCustomer() {
    if (!IsOrdering()) return;
    // Stopped before the switch, so that running out of time cannot interrupt the skip.
    StopCountdown();
    SwitchGameState(PJGameState::Skipping);
}

void PJGameController::SendCustomerAway() {
    Customer().HideOrder();
    Customer().ExitScreen();
}

void PJGameController::OnCustomerLeft() {
    // A recipe counts as new when the customer was served and the saved progress does not have it
    // yet. Skipped and timed-out customers have no last success and go straight on.
    if (_lastSuccessProducts && !DBHelper::Progress().IsUnlockPJRecipe(_currentProduct->Product()))
        SwitchGameState(PJGameState::FindNewRecipe);
    else
        ContinueOrEnd();
}

Routine PJGameController::IEFindNewRecipe() {
    if (!_currentProduct) co_return;
    co_await IEFindNewRecipeAnimation();
    isFirstTimeFindNewRecipe = UserData::GetDataInt(kFoundRecipeKey) == 0;
    RemoveIngredientsAll();
    // Both books and the picker get the shift's successes, so that the recipe just found can be
    // shown in them.
    for (const auto& book : {recipeController, recipeDebugController})
        book->SetCurrentProduct(_currentProduct)
            .SetUnlockTempCurrentProduct(true)
            .SetSuccessNewProducts(_successNewProducts);
    selectIngredientsController->SetSuccessNewProducts(_successNewProducts);
    // Later discoveries end with the animation and go on by themselves. The first one opens the
    // guide instead, and the shift waits: closing the guide runs the callback from WireKitchen,
    // which calls ContinueOrEnd.
    if (!isFirstTimeFindNewRecipe) co_return ContinueOrEnd();

    selectIngredientsController->SetFindRecipeGuideState(true).Show();
    selectIngredientsController->HideNPC();
    UserData::SetDataInt(kFoundRecipeKey, 1);
}

}  // namespace scoop
