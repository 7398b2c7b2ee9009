/*
 * Draws a recipe card in its locked or unlocked form and fills the cells of the recipe list with
 * such cards. The setters store the data, and UpdateUI works out the lock state, which OnClick
 * then relies on.
 */
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_item.hpp"

#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/utils/node_utils.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

namespace scoop {

PJRecipeItem& PJRecipeItem::SetData(const PJProductSO* product, const PJCookingMethodSO* cookingMethod) {
    _product = product;
    _cookingMethod = cookingMethod;
    return *this;
}

void PJRecipeItem::UpdateUI() {
    if (!_product) return;
    // Either source is enough: the temporary mark for a recipe that is not saved yet, or the saved
    // progress. The result is kept, so a tap follows the state last drawn.
    _isUnlocked = _isUnlockedTemp || DBHelper::Progress().IsUnlockPJRecipe(_product->product);
    recipeId->SetText("No. " + std::to_string(_product->index));
    lockedImg->SetActive(!_isUnlocked);
    suggestionImage->SetActive(_isUnlocked);
    suggestionImage->picture = _product->sprite;
    bgImage->picture = _isUnlocked ? bgUnlockedSprite : bgLockedSprite;
    recipeHint1->SetText(_isUnlocked ? PartTimeUtils::Localize("hint2_", _product->product) : "");
    recipeHint2->SetText(recipeHint1->GetText());
    // Both lines hold the same text, but the second needs the debug switch as well as an unlocked
    // recipe.
    recipeHint2->SetActive(_isUnlocked && PartTimeConstant::ENABLE_DEBUG_RECIPE);
    if (_isUnlocked)
        recipe.Show(_product->ingredients, _cookingMethod);
    else
        recipe.Hide();
    // Comes last, because the texts and the visible parts that decide the layout have just
    // changed.
    MyUtils::ForceRebuildLayoutImmediate(GetNode());
}

void PJRecipeItem::OnClick() {
    if (_isUnlocked && _product && _onClick) _onClick(*_product);
}

// Overwrites the action, mark, product and method together before drawing, so a cell keeps nothing
// from a row it showed earlier.
void PJRecipeListAdapter::UpdateCellHolder(PJRecipeItem& cell, const PJRecipeListItemModel& model) {
    cell.SetOnClickSuggest(model.ONClickShowHint)
        .SetUnlockedTemp(model.IsUnlocked)
        .SetData(model.Product, model.CookingMethod)
        .UpdateUI();
}

}  // namespace scoop
