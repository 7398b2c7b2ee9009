// The trays, the hints, the pay and the record of a shift.
#include <algorithm>

#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/core/node.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/text/string_utils.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_select_ingredients_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_done_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_controller.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/overlay/ui_header.hpp"

namespace scoop {
namespace {

void Post(const char* notification, const NotificationData& payload = {}) {
    IngameNotificationCenter::DefaultCenter().PostNotification(notification, payload);
}

template <class List, class Describe>
std::string Joined(const List& list, const char* separator, Describe describe) {
    std::vector<std::string> pieces;
    pieces.reserve(std::size(list));
    for (const auto& item : list) pieces.push_back(describe(item));
    return StringUtils::Join(pieces, separator);
}

// The ingredients keep their tray order, and an emptied tray is written too: A, an emptied tray
// and B cooked by M give "A-None-B_M".
std::string DescribeAttempt(const PJGameController::PlayerSelectionData& attempt) {
    return Joined(attempt.ingredient, "-", EnumName<PJIngredient>) + "_" + EnumName(attempt.cookingMethod);
}

}  // namespace

// Positions are kept: an emptied tray becomes None instead of being dropped. Trays not yet used in
// this vector are left out, so the result may be shorter than MAX_TRAY.
std::vector<PJIngredient> PJGameController::TrayContents() const {
    std::vector<PJIngredient> contents;
    contents.reserve(_currentIngredients.size());
    for (const PJIngredientSO* tray : _currentIngredients) contents.push_back(tray ? tray->type : PJIngredient::None);
    return contents;
}

int PJGameController::FindEmptyTray() const {
    // With no null in the vector, the search ends at its size, which is the index of the next
    // unused tray. An empty vector gives 0, {A, null, C} gives 1, and three full trays give 3,
    // which is turned into -1.
    const auto index = std::ranges::find(_currentIngredients, nullptr) - _currentIngredients.begin();
    return index < MAX_TRAY ? static_cast<int>(index) : -1;
}

bool PJGameController::IsSelectedAnyIngredient() const {
    return std::ranges::any_of(_currentIngredients, [](const PJIngredientSO* tray) { return tray != nullptr; });
}

void PJGameController::AddIngredient(const PJIngredientSO& ingredient) {
    const int tray = FindEmptyTray();
    // With every tray full the ingredient is dropped without a message or a notification.
    if (tray < 0) return;
    // The index equals the size when no earlier tray was free, so a slot is appended for it.
    // FindEmptyTray returns less than MAX_TRAY, which also bounds the vector.
    if (tray == std::ssize(_currentIngredients)) _currentIngredients.emplace_back();
    // The tray keeps the address, not a copy, so the ingredient object must outlive its stay
    // there.
    _currentIngredients[tray] = &ingredient;
    OnTrayChanged(GameEvent::EVENT_PJ_ADD_INGREDIENT, tray, ingredient);
}

void PJGameController::RemoveIngredient(int trayIndex) {
    if (trayIndex < 0 || trayIndex >= std::ssize(_currentIngredients)) return;
    // The slot is emptied before the notification goes out, so whoever reads the trays in response
    // sees the new state. An already empty tray posts nothing. The vector is not shortened, which
    // keeps the indexes of the other trays valid.
    if (const PJIngredientSO* removed = std::exchange(_currentIngredients[trayIndex], nullptr))
        OnTrayChanged(GameEvent::EVENT_PJ_REMOVE_INGREDIENT, trayIndex, *removed);
}

void PJGameController::RemoveIngredientsAll() {
    for (int tray = 0; tray < MAX_TRAY; ++tray) RemoveIngredient(tray);
    // When the trays were already empty, no removal reached OnTrayChanged, so the methods have to
    // be hidden here.
    cookingMethodController->HideCookingMethod();
}

// Call it after the tray has changed: the cook effect and the method list are both worked out from
// the current trays.
void PJGameController::OnTrayChanged(const char* notification, int trayIndex, const PJIngredientSO& ingredient) {
    Post(notification, NotificationData()
                           .With(GameEventParams::PJ_COOKING_TRAY_INDEX, trayIndex)
                           .With(GameEventParams::PJ_COOKING_INGREDIENT, &ingredient)
                           .With(GameEventParams::PJ_COOKING_INGREDIENT_PRE_CALCULATED, 0));
    UpdateUI();
    ShowMethodsIfNeeded();
}

void PJGameController::ShowMethodsIfNeeded() {
    if (IsSelectedAnyIngredient())
        cookingMethodController->PlayShowMethodAnimation();
    else
        cookingMethodController->HideCookingMethod();
}

void PJGameController::SetCookingMethod(PJCookingMethod method) {
    _currentCookingMethod = method;
    Post(GameEvent::EVENT_PJ_UPDATE_COOKING_METHOD,
         NotificationData().With(GameEventParams::PJ_COOKING_METHOD, method));
    UpdateUI();
}

// Clears the trays and the method through their usual setters, so the screens are notified of
// both. The order and its hint step are left alone.
void PJGameController::ClearAttempt() {
    RemoveIngredientsAll();
    SetCookingMethod(PJCookingMethod::None);
}

PJGameController& PJGameController::UpdateUI() {
    // Before initialization this does nothing but return the controller, so btnCookEffect is not
    // touched too early.
    if (_isInitialized)
        btnCookEffect->SetEnabled(!IsSelectedAnyIngredient() || _currentCookingMethod == PJCookingMethod::None);
    return *this;
}

// Missing ingredients are reported ahead of a missing method, so a player who has chosen neither
// sees one toast. A complete attempt with no current order returns false without a toast.
bool PJGameController::CanMakeProduct() const {
    const bool filled = IsSelectedAnyIngredient();
    if (filled && _currentCookingMethod != PJCookingMethod::None) return _currentProduct != nullptr;
    Toast::getInstance().showToast(PartTimeUtils::Localize(filled ? "no_cooking_method" : "no_ingredient"));
    return false;
}

bool PJGameController::IsCorrectProduct() const {
    return _currentProduct && _currentProduct->IsMadeBy(TrayContents(), _currentCookingMethod);
}

// Tests membership in the recipe, not how many are needed or whether one is already in a tray.
bool PJGameController::IsCorrectIngredient(PJIngredient ingredient) const {
    return _currentProduct && std::ranges::count(_currentProduct->Ingredients(), ingredient) > 0;
}

bool PJGameController::IsCorrectMethod(PJCookingMethod method) const {
    return _currentProduct && _currentProduct->CookingMethod() == method;
}

// Where an ingredient allows both ways of unlocking, gold is the one used, and a lack of gold does
// not fall back to the advertisement.
void PJGameController::GetMoreIngredient(const PJIngredientSO& ingredient) {
    DBGameData& gameData = DBHelper::GameData();
    const bool unlocked = gameData.data.IsUnlockPJIngredient(ingredient.type);
    if (!unlocked && ingredient.canUnlockByPurchase) {
        // Having exactly the price is enough: at a price of 500, a player with 500 gold buys and
        // one with 499 gets the toast.
        if (gameData.gold < ingredient.price) return PlayNotEnoughGoldAnimation();
        DBHelper::DecreaseGold(gameData, ingredient.price, "purchase_ingredient_" + EnumName(ingredient.type));
        UIHeader::getInstance().UpdateUI();
        UnlockIngredient(ingredient);
    } else if (!unlocked && ingredient.canUnlockByWatchingAd) {
        // The ingredient is captured by reference and used after the video, so it must still exist
        // then.
        WatchAdvertisement("part_time_job_watch_ad", [this, &ingredient] { UnlockIngredient(ingredient); });
    } else {
        TakeIngredient(ingredient);
    }
}

void PJGameController::UnlockIngredient(const PJIngredientSO& ingredient) {
    // Recorded and saved before the ingredient goes to a tray, because AddIngredient may find no
    // room and the unlock has to survive that.
    DBHelper::Progress().SetUnlockPJIngredient(ingredient.type);
    DBHelper::SaveGameData();
    TakeIngredient(ingredient);
}

void PJGameController::TakeIngredient(const PJIngredientSO& ingredient) {
    // Posted even when no tray is free, since AddIngredient checks that afterwards.
    Post(GameEvent::EVENT_PJ_GET_MORE_INGREDIENT);
    AddIngredient(ingredient);
}

void PJGameController::PlayNotEnoughGoldAnimation() const {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeShort("not_enough_gold", LanguageCategory::Common));
}

void PJGameController::WatchAdvertisement(const std::string& placement, Action onWatched) {
    PauseGame();
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the copy inside std::function
    const auto onEnd = Guard([this, onWatched](bool watched) {
        // The game resumes whether or not the video was watched, and before onWatched runs, so the
        // callback acts on a running session.
        ResumeGame();
        if (watched) onWatched();
    });
    TravinAdUtils::ShowRewardedVideo(placement, onEnd);
}

// The first press moves from Hint1 to Hint2 for free, though the bonus drops. The next asks for an
// advertisement and leads to Hint3. At other steps, or outside ordering, a press does nothing.
void PJGameController::OnClickSuggest() {
    if (!IsOrdering()) return;
    if (_currentOrderHintStep == PJOrderHintStep::Hint1) {
        SetHintStep(PJOrderHintStep::Hint2);
        PlaySuggestPause();
    } else if (_currentOrderHintStep == PJOrderHintStep::Hint2) {
        // The order is remembered because the state alone is not enough: by the end of the video
        // another customer may be ordering, and the hint must not go to them.
        WatchAdvertisement("part_time_job_suggest", [this, order = _currentProduct] {
            // The customer's last second may have run out behind the advertisement.
            if (!IsOrdering() || order != _currentProduct) return;
            SetHintStep(PJOrderHintStep::Hint3);
            // PlaySuggestPause may still have its delayed return pending, which would bring the
            // button back after the last hint was given.
            _tweenSuggestBtnSequence.Kill();
            ScaleButton(*btnSuggest, 0, 0.3f);
            btnSuggestAd->SetActive(false);
            // Must follow SetHintStep: IsUsingHintByAd is true from then on, which makes
            // PointsAtRightChoices true, and SetHintStep itself does not refresh the methods.
            cookingMethodController->UpdateUI();
        });
    }
}

// Needs a current order, which is dereferenced here. The step is stored first, then passed to the
// customer's order and the ingredient picker.
void PJGameController::SetHintStep(PJOrderHintStep step) {
    _currentOrderHintStep = step;
    Customer().ShowOrder(*_currentProduct, step, true);
    selectIngredientsController->SetOrderHintStep(step);
}

// Fewer hints pay more: with the default values 200 at Hint1, 100 at Hint2 and nothing at other
// steps.
int PJGameController::HintBonus() const {
    if (_currentOrderHintStep == PJOrderHintStep::Hint1) return BONUS_HINT_1_REWARD;
    return _currentOrderHintStep == PJOrderHintStep::Hint2 ? BONUS_HINT_2_REWARD : 0;
}

// Recipes found during the shift are not yet unlocked in the saved progress, as that waits for the
// claim. The book is therefore told separately when the current product is among them.
void PJGameController::OpenRecipeBook() {
    (PartTimeConstant::ENABLE_DEBUG_RECIPE ? recipeDebugController : recipeController)
        // A product may come round again in one shift, as another order.
        ->SetUnlockTempCurrentProduct(std::ranges::any_of(
            _successNewProducts,
            [this](const PJOrder& found) { return found->Product() == _currentProduct->Product(); }))
        .SetCurrentProduct(_currentProduct)
        .UpdateUI()
        .Show();
}

// Adds to the base class's count. With the default values, two VIP customers and 300 bonus gold
// add 2 * 2000 + 300 = 4300.
int PJGameController::GetNormalRewardCount() const {
    return ServingGameController::GetNormalRewardCount() + _servedVipCustomer * REWARD_PER_VIP_CUSTOMER + _bonusGold;
}

// The cast is unchecked, so doneController must really hold a PJDoneController.
void PJGameController::FillResult() {
    static_cast<PJDoneController&>(*doneController)
        .SetServedCustomer(_servedNormalCustomer, _servedVipCustomer)
        .SetNormalReward(_servedNormalCustomer * REWARD_PER_NORMAL_CUSTOMER,
                         _servedVipCustomer * REWARD_PER_VIP_CUSTOMER)
        .SetBonusReward(_bonusGold)
        .SetAdReward(GetAdRewardCount());
}

void PJGameController::GrantReward(SendRewardType type, int amount) {
    DBGameData& gameData = DBHelper::GameData();
    for (const PJOrder& order : _successNewProducts) {
        // Also handles a product found twice in one shift: the first entry unlocks it and the
        // second is passed over. The new recipe flags are raised just for products that were still
        // locked.
        if (gameData.data.IsUnlockPJRecipe(order->Product())) continue;
        gameData.data.SetUnlockPJRecipe(order->Product());
        ShowUnlockNewProduct = InGameManager::HAVE_NEW_RECIPE = true;
    }
    // The reports know one reason for both kinds of claim.
    DBHelper::IncreaseGold(gameData, amount, "part_time_job_normal_reward");
    DailyQuestManager& quests = DailyQuestManager::getInstance();
    quests.RecordAddQuest(gameData, DailyQuestType::PlayPartTimeJob, 1);
    // A shift without VIP customers makes no entry for the VIP quest.
    if (_servedVipCustomer > 0) quests.RecordAddQuest(gameData, DailyQuestType::PartTimeVip, _servedVipCustomer);
}

// Unlocks and saves at once, without waiting for a claim and without raising the new recipe flags
// that GrantReward sets.
void PJGameController::UnlockProduct(const PJProductModel& order) {
    DBHelper::Progress().SetUnlockPJRecipe(order.Product());
    DBHelper::SaveGameData();
}

void PJGameController::TrackGameEvent(bool isExit) {
    // The second argument is false for an exit, and also for a finished game in which nobody was
    // served.
    GameTracking::Track_PartTimeJob(
        DBHelper::Progress().pj_play_times, !isExit && GetServedCustomerCount() > 0, static_cast<int>(_currentTime),
        Joined(_productHistory, "|", [](const PJOrder& order) { return EnumName(order->Product()); }),
        Joined(_playerSelectionHistory, "|",
               [](const auto& attempts) { return Joined(attempts, ",", DescribeAttempt); }));
}

}  // namespace scoop
