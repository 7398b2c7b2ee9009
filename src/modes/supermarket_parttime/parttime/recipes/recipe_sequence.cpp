/*
 * Fills a prebuilt row of pictures with one recipe: its ingredients, an optional cooking method
 * and the plus signs between them.
 */
#include "modes/supermarket_parttime/parttime/recipes/recipe_sequence.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void RecipeSequence::Show(const std::vector<PJIngredient>& ingredients, const PJCookingMethodSO* method) const {
    const bool cooked = method && method->cookingType != PJCookingMethod::None;
    sequenceContainer->SetActive(true);
    // Cross i stands after picture i, so it shows only when another picture follows. Two
    // ingredients and a method make 2 + 1 = 3 pictures: crosses 0 and 1 show, and cross 2 fails at
    // 3 < 3.
    for (std::size_t i = 0; i < m_Crosses.size(); ++i) m_Crosses[i]->SetActive(i + 1 < ingredients.size() + cooked);
    for (std::size_t i = 0; i < m_IngredientsImage.size(); ++i) {
        m_IngredientsImage[i]->SetActive(i < ingredients.size());
        if (i >= ingredients.size()) continue;
        if (const PJIngredientSO* record = GameResourceManager::getInstance().GetIngredientByNameCode(ingredients[i]))
            m_IngredientsImage[i]->picture = record->sprite;
    }
    m_Method->SetActive(cooked);
    if (cooked) m_Method->picture = method->sprite;
}

void RecipeSequence::Hide() const { sequenceContainer->SetActive(false); }

}  // namespace scoop
