/*
 * Runs the picker as a view between the player and the game. Taps leave through callbacks, and a
 * filled tray comes back as a notification that sends a copy of the picture flying from its cell
 * to its slot. The game, the config, the tray count and the customer's view must be set before
 * Initialize, which makes the slots and loads the first tab. The customer's setters only store
 * values and raise a flag, which the next Show uses up to redraw the customer once.
 */
#include "modes/supermarket_parttime/parttime/ingredients/pj_select_ingredients_controller.hpp"

#include <algorithm>
#include <cmath>

#include "data/db_helper.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/text/number_helper.hpp"
#include "icecream/made/holders.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_item.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"

namespace scoop {
namespace {

using Picker = PJSelectIngredientsController;

constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kFlightArc{0, 50};

PJIngredientItem& AddItem(Node& holder, const std::string& name) {
    return InstantiatePart("PJIngredientItem", holder, name).Require<PJIngredientItem>();
}

}  // namespace

void Picker::Awake() {
    // This override hides the base's Awake, so the base's part has to be called by hand.
    TrayObserver::Awake();
    // Getting an ingredient can change both a cell's lock and the player's gold, so both are read
    // afresh.
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_PJ_GET_MORE_INGREDIENT, this, [this] {
        LoadIngredients();
        UpdateMoney();
    });
}

Picker& Picker::SetGameController(PJGameController& game) { return Assign(*this, _pjGameController, game); }

Picker& Picker::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    // The slots are matched to trays by sibling index, so the first one added must be child 0.
    EmptyHolder(*selectedIngredientHolder);
    for (int tray = 0; tray < _maxTray; ++tray) {
        PJIngredientItem& slot = AddItem(*selectedIngredientHolder, "SelectedIngredientItem_" + std::to_string(tray));
        // The record is ignored because the tray's number is enough. It is captured by value, as
        // the loop variable does not last until the tap.
        slot.SetOnClickIngredient([this, tray](const PJIngredientSO*) {
            if (_onRemoveIngredient) _onRemoveIngredient(tray);
        });
        slot.SetIsTrayIngredient(true).SetEmpty().UpdateUI();
        _selectedIngredientItems.push_back(slot);
    }
    customerController->SetEnableSound(false).SetGameController(*_pjGameController);
    // The index starts at 0, which is no tab, so this counts as a change and loads the cells.
    SwitchTab(1);
    return *this;
}

Picker& Picker::SetGuideNPC(PJOrder order, std::string skin, bool isVip, int rewardPerVipCustomer) {
    _currentProduct = std::move(order);
    _currentNPCSkin = std::move(skin);
    _isCurrentNPCVip = isVip;
    _rewardPerVipCustomer = rewardPerVipCustomer;
    needReloadCustomer = true;
    return *this;
}

Picker& Picker::SetOrderHintStep(PJOrderHintStep step) {
    needReloadCustomer = true;
    return Assign(*this, _currentOrderHintStep, step);
}

Picker& Picker::SetCustomerBehavior(Behavior behavior) {
    needReloadCustomer = true;
    return Assign(*this, _currentCustomerBehavior, behavior);
}

void Picker::SwitchTab(int tabIndex) {
    // Stores the new tab and compares the old one in a single step. Going from 2 to 4 lights the
    // marker with sibling index 3; choosing 4 again does nothing.
    if (std::exchange(_currentTabIndex, tabIndex) == tabIndex) return;
    for (Node* marker : tabHolder->Children()) marker->SetActive(marker->SiblingIndex() + 1 == tabIndex);
    LoadIngredients();
    UpdateMoney();
}

void Picker::LoadIngredients() {
    const auto& byCategory = _pjGameController->IngredientDatabaseByCategory();
    const auto category = byCategory.find(CurrentCategory());
    if (category == byCategory.end()) return;

    // Cells are reused from tab to tab, and new ones are made only when a tab needs more than
    // there are. After a tab of 5, a tab of 3 refills cells 0 to 2 and hides 3 and 4; a tab of 7
    // then adds two.
    std::size_t shown = 0;
    for (const PJIngredientSO* ingredient : category->second) {
        if (!pjConfig || std::ranges::count(pjConfig->availableIngredients, ingredient->type) == 0) continue;
        if (shown == _ingredientItems.size())
            _ingredientItems.push_back(AddItem(*ingredientHolder, "IngredientItem")
                                           .SetController(_pjGameController)
                                           .SetOnClickIngredient([this](auto* tapped) { OnClickIngredient(*tapped); }));
        PJIngredientItem& cell = *_ingredientItems[shown++];
        cell.GetNode().SetName("IngredientItem_" + EnumName(ingredient->type));
        cell.SetData(ingredient).UpdateUI();
        cell.Show();
    }
    // Spare cells are emptied as well as hidden, so that OnTrayChange cannot pick one of them as
    // the start of a flight.
    for (; shown < _ingredientItems.size(); ++shown) _ingredientItems[shown]->SetEmpty().Hide();
}

void Picker::UpdateMoney() {
    txtMoney->SetText(ShortNumberUtils::AbbreviateNumber(static_cast<float>(DBHelper::GameData().gold)));
}

void Picker::Show() {
    SetActive(true);
    // Undoes an earlier HideNPC.
    customerController->SetActive(true);
    if (std::exchange(needReloadCustomer, false) && _currentProduct) ReloadCustomer();
    // The book appears once the player has a saved recipe or has been handed newly found ones.
    btnRecipe->SetActive(!DBHelper::Progress().pj_recipes.empty() || !_successNewProducts.empty());
    tutHand->SetActive(_isGuide);
    UpdateMoney();
    customerController->UpdateTimer();
}

// Call it only when there is an order, as Show checks, since the order is dereferenced here.
void Picker::ReloadCustomer() {
    PJCustomerController& customer = *customerController;
    customer.SetVipReward(_rewardPerVipCustomer).SetVip(_isCurrentNPCVip).SetSkin(_currentNPCSkin);
    customer.ShowOrder(*_currentProduct, _currentOrderHintStep, false);
    switch (_currentCustomerBehavior) {
        case Behavior::Idle: return customer.PlayIdleAnimation();
        case Behavior::Happy: return customer.PlayHappyAnimation();
        case Behavior::Angry: return customer.PlayAngryAnimation();
        case Behavior::Sad: return customer.PlaySadAnimation();
    }
}

void Picker::HideNPC() { customerController->SetActive(false); }

void Picker::Hide() {
    // Copies that have landed are destroyed but their refs stay in the list until now, hence the
    // check.
    for (const Ref<Node>& copy : std::exchange(_flyingIngredients, {}))
        if (copy) copy->Destroy();
    SetActive(false);
    // The flag is cleared before the callback runs, so one guide is reported once, even if the
    // callback leads back here.
    if (std::exchange(_isGuide, false) && _onFinishRecipeGuide) _onFinishRecipeGuide();
}

void Picker::OnClickRecipe() {
    // Only the pointing hand and its tip go. The guide itself stays on until Hide reports it.
    tutHand->SetActive(false);
    if (_onClickRecipe) _onClickRecipe();
}

void Picker::OnClickIngredient(const PJIngredientSO& ingredient) {
    if (_onSelectIngredient) _onSelectIngredient(ingredient);
}

// Only starts the flight; the slots and cells take the change through their own OnTrayChange.
// Emptied trays, a hidden picker and trays without a slot get no flight.
void Picker::OnTrayChange(const TrayChange& change, bool filled) {
    if (!filled || !IsActive() || change.tray < 0 || change.tray >= std::ssize(_selectedIngredientItems)) return;
    const auto cell = std::ranges::find_if(_ingredientItems, [&](const Ref<PJIngredientItem>& item) {
        return item->IngredientData() && item->IngredientData()->type == change.ingredient->type;
    });
    // The ingredient may belong to another tab, and then there is no cell to fly from.
    if (cell == _ingredientItems.end()) return;

    Node& copy = GetNode().AddChild("FlyingIngredient", Center().Size(80));
    copy.Add<Image>(change.ingredient->sprite).preserveAspect = true;
    copy.SetPosition((*cell)->GetNode().Position());
    _flyingIngredients.push_back(copy);
    StartRoutine(Fly(copy, _selectedIngredientItems[change.tray]));
}

// Moves the copy along a quadratic curve, one step a frame, and removes it at the slot. The refs
// are taken by value so that they live in the coroutine's own frame across the waits.
Routine Picker::Fly(Ref<Node> copy, Ref<PJIngredientItem> slot) {
    const Vec2 start = copy->Position();
    const Vec2 target = slot->GetNode().Position();
    // The curve only leans towards this point: halfway it passes 25 above the straight line, half
    // of the arc's 50.
    const Vec2 control = (start + target) / 2.0f + kFlightArc;
    float elapsed = 0;
    while (elapsed < kFlightSeconds) {
        const float t = elapsed / kFlightSeconds;
        // Eases in and out: a quarter of the time gives about 0.16 of the way, and half the time
        // gives exactly half.
        const float e = t * t * (3 - 2 * t);
        copy->SetPosition(start * ((1 - e) * (1 - e)) + control * (2 * e * (1 - e)) + target * (e * e));
        // Grows to 1.2 at the middle and then shrinks to 0.5, so the copy of 80 arrives at 40. At
        // e = 0.75 the scale is 0.85.
        copy->SetScale(e < 0.5f ? std::lerp(1.0f, 1.2f, 2 * e) : std::lerp(1.2f, 0.5f, 2 * e - 1));
        co_await NextFrame();
        // Added after the wait, so the first step is drawn exactly at the start.
        elapsed += Time::Delta();
    }
    // The loop ends without drawing t = 1, so the last step is made here.
    copy->SetPosition(target);
    copy->Destroy();
    // The slot keeps what it holds by now: the player may have emptied it during the flight.
    slot->UpdateUI();
}

}  // namespace scoop
