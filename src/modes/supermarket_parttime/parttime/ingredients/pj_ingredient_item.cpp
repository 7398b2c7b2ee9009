/*
 * Draws one ingredient of the picker, as a cell or as a tray slot, and reports taps with the
 * record it holds. UpdateUI works out the whole look from the current state, so it has to follow
 * any change of data or role.
 */
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_item.hpp"

#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"

namespace scoop {

void PJIngredientItem::UpdateUI() {
    const PJIngredientSO* data = _ingredientData;
    ingredientImage->picture = data ? data->sprite : Picture();
    ingredientImage->SetActive(data);
    ingredientName->SetActive(data);
    if (data) ingredientName->SetText(PartTimeUtils::Localize("ingredient_", data->type));

    const bool isCell = data && !_isTrayIngredient;
    const bool highlighted = isCell && IsRightChoice();
    if (_highlightBG) _highlightBG->SetActive(highlighted);
    SetHighlight(_highlightAnim, highlighted);

    // The special ground stays after the unlocking, while the price or the ad badge goes. If an
    // ingredient allows both ways, the price wins and the badge stays hidden.
    const bool special = isCell && (data->canUnlockByPurchase || data->canUnlockByWatchingAd);
    const bool locked = special && !DBHelper::Progress().IsUnlockPJIngredient(data->type);
    getMoreMask->SetActive(special);
    purchaseHolder->SetActive(locked && data->canUnlockByPurchase);
    adHolder->SetActive(locked && !data->canUnlockByPurchase);
    if (locked) ingredientPrice->SetText(std::to_string(data->price));
}

// Reads the record unchecked, so call it only for an item that has one, as UpdateUI does through
// isCell.
bool PJIngredientItem::IsRightChoice() const {
    return _pjGameController && _pjGameController->PointsAtRightChoices() &&
           _pjGameController->IsCorrectIngredient(_ingredientData->type) &&
           !_pjGameController->isFirstTimeFindNewRecipe;
}

void PJIngredientItem::OnClickIngredient() {
    if (_onClickIngredient) _onClickIngredient(_ingredientData);
}

void PJIngredientItem::OnTrayChange(const TrayChange& change, bool filled) {
    if (_isTrayIngredient) {
        // A slot knows its tray only by its sibling index, so slots must stay in tray order.
        if (change.tray == GetNode().SiblingIndex()) SetData(filled ? change.ingredient : nullptr).UpdateUI();
    } else if (_ingredientData && _ingredientData->type == change.ingredient->type) {
        SetData(change.ingredient).UpdateUI();
    }
}

void PJIngredientController::SetIngredient(const PJIngredientSO& ingredient) {
    _ingredientData = &ingredient;
    itemImage->picture = _ingredientData->sprite;
}

}  // namespace scoop
