/*
 * Runs the recipe book, with a card for the current order above a list of known recipes. The card
 * is drawn by UpdateUI, the list by FillList, and the two do not depend on each other. The first
 * filling waits for the opening animation where that will report its end; later ones happen in
 * Show, and only after new finds were handed over. Initialize has to come first, since it
 * subscribes to the animation and UpdateUI does nothing without it.
 */
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_controller.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_item.hpp"
#include "shell/effects/anim_show_ui.hpp"

namespace scoop {
namespace {

const PJCookingMethodSO* MethodOf(const PJProductSO& product) {
    return GameResourceManager::getInstance().GetCookingMethodByNameCode(product.cookingMethod);
}

}  // namespace

PJRecipeController& PJRecipeController::SetSuccessNewProducts(std::vector<PJOrder> found) {
    // Makes the next Show fill a list that already exists; otherwise the new finds would stay out
    // of it.
    _updateListRecipe = true;
    return Assign(*this, _successNewProducts, std::move(found));
}

PJRecipeController& PJRecipeController::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    animShowUI->OnAnimShowDone.Add(this, [this] {
        // The animation ends at every opening, but this path is meant for the first filling alone.
        if (!_isInitializedRecipeListAdapter) FillList();
    });
    return *this;
}

PJRecipeController& PJRecipeController::UpdateUI() {
    if (!_isInitialized) return *this;
    // Without an order, or without a record for it, the card keeps what it showed before.
    if (const PJProductSO* product = _currentProduct ? _currentProduct->ConvertToProductSo() : nullptr)
        currentRecipeItem->SetData(product, MethodOf(*product)).SetUnlockedTemp(_currentProductUnlockTemp).UpdateUI();
    handTut->SetActive(_isGuide);
    return *this;
}

void PJRecipeController::Show() {
    SetActive(true);
    // A scale animation is not waited for, nor is one that is not running; in both cases the list
    // is filled right away.
    const bool willReportItsEnd = animShowUI->IsAnimRunning() && animShowUI->m_AnimType != AnimType::Scale;
    // On a first opening that slides in, nothing is filled here and the callback does it. On a
    // second opening the list is left alone, unless SetSuccessNewProducts was called in between.
    if (_isInitializedRecipeListAdapter ? _updateListRecipe : !willReportItsEnd) FillList();
}

void PJRecipeController::Hide() {
    // The guide lasts for one opening. The hand itself changes at the next UpdateUI.
    _isGuide = false;
    SetActive(false);
}

bool PJRecipeController::IsOffered(PJProduct product) const {
    return _config && std::ranges::count(_config->availableProducts, product) > 0;
}

// Finds count before they are saved as unlocked. The orders in that list must not be null, as each
// is read without a check.
bool PJRecipeController::IsKnown(PJProduct product) const {
    return DBHelper::Progress().IsUnlockPJRecipe(product) ||
           std::ranges::any_of(_successNewProducts, [=](const PJOrder& order) { return order->Product() == product; });
}

void PJRecipeController::FillList() {
    _isInitializedRecipeListAdapter = true;
    _updateListRecipe = false;
    std::vector<const PJProductSO*> products;
    for (const PJProductSO& record : GameResourceManager::getInstance().PartTimeProductDatabase())
        products.push_back(&record);
    std::ranges::stable_sort(products, {}, &PJProductSO::index);
    // Starts from the rows already shown, so a row stays even if its product would no longer
    // qualify. The check below keeps a product from being listed twice.
    std::vector<PJRecipeListItemModel> rows = recipeListAdapter->Data();
    for (const PJProductSO* record : products) {
        const bool listed = std::ranges::any_of(
            rows, [&](const PJRecipeListItemModel& row) { return row.Product->product == record->product; });
        // The row is marked unlocked outright, because a recipe that was just found may not be in
        // the saved progress yet. It gets no click action, so tapping its card does nothing.
        if (!listed && IsOffered(record->product) && IsKnown(record->product))
            rows.push_back({record, MethodOf(*record), true});
    }
    // New rows were added at the end and have to move to their place: rows 2 and 5 with a new 3
    // become 2, 3, 5.
    std::ranges::stable_sort(rows, {}, [](const PJRecipeListItemModel& row) { return row.Product->index; });
    recipeListAdapter->SetItems(std::move(rows));
}

}  // namespace scoop
