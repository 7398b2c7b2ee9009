/*
 * Lays a recipe out on a row of trays beside its cooking method and number. Initialize creates the
 * trays once, so SetTrayCount has to come before it, while SetProduct and UpdateUI can be repeated
 * for other recipes.
 */
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_hint_controller.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/render/text.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_tray_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"

namespace scoop {

PJRecipeHintController& PJRecipeHintController::Initialize() {
    if (std::exchange(_isInitialized, true)) return *this;
    SetupPosition();
    trayItems = PJTrayItem::CreateRow(*trayHolder, _trayCount);
    return *this;
}

PJRecipeHintController& PJRecipeHintController::UpdateUI() {
    if (!_product) return *this;
    const GameResourceManager& content = GameResourceManager::getInstance();
    for (std::size_t i = 0; i < trayItems.size(); ++i) {
        // Trays beyond the recipe are given null to clear what an earlier recipe left: with 3
        // trays and 2 ingredients, the third gets null. Ingredients beyond the number of trays are
        // not shown.
        const bool used = i < _product->ingredients.size();
        trayItems[i]
            ->SetIngredient(used ? content.GetIngredientByNameCode(_product->ingredients[i]) : nullptr)
            .UpdateUI();
    }
    cookingMethodItem->HideBackground().SetData(content.GetCookingMethodByNameCode(_product->cookingMethod)).UpdateUI();
    txtRecipeNumber->SetText("No. " + std::to_string(_product->index));
    return *this;
}

}  // namespace scoop
