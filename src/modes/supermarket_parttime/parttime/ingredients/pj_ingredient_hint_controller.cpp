/*
 * Fills the ingredient guide with a row for each database ingredient that the config offers, in
 * the database's order. Each row writes its own picture and localized texts from its record.
 */
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_hint_controller.hpp"

#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"

namespace scoop {

void PJIngredientHintItem::UpdateUI() {
    // A row can be enabled before SetData has given it a record.
    if (!_ingredientData) return;
    ingredientImage->picture = _ingredientData->sprite;
    ingredientName->SetText(PartTimeUtils::Localize("ingredient_", _ingredientData->type));
    ingredientHint->SetText(PartTimeUtils::Localize("ingredient_hint_", _ingredientData->type));
}

PJIngredientHintController& PJIngredientHintController::Initialize() {
    // The first call uses up the only build, even without a config, so SetConfig has to come
    // before it.
    if (std::exchange(_isInitialized, true) || !pjConfig) return *this;
    for (const PJIngredientSO& ingredient : GameResourceManager::getInstance().PartTimeIngredientDatabase())
        if (std::ranges::count(pjConfig->availableIngredients, ingredient.type) > 0)
            itemPrefab.Instantiate<PJIngredientHintItem>(hintHolder.Get()).SetData(ingredient).UpdateUI();
    return *this;
}

}  // namespace scoop
