#pragma once

#include <functional>

#include "modes/supermarket_parttime/parttime/kitchen_parts.hpp"
#include "modes/supermarket_parttime/parttime/recipes/recipe_sequence.hpp"
#include "shell/items/list_adapter.hpp"

namespace scoop {

class Text;

using ClickRecipe = std::function<void(const PJProductSO&)>;

// A recipe card. While the recipe is unknown it gives away only the product's number.
class PJRecipeItem : public Component {
public:
    Ref<Text> recipeId, recipeHint1;
    // A second line for the debug book.
    Ref<Text> recipeHint2;
    Ref<Image> suggestionImage, bgImage;
    Ref<Node> lockedImg;
    Picture bgUnlockedSprite, bgLockedSprite;
    RecipeSequence recipe;

    PJRecipeItem& SetData(const PJProductSO* product, const PJCookingMethodSO* cookingMethod);
    // For a recipe that was found but is not claimed yet.
    PJRecipeItem& SetUnlockedTemp(bool unlocked) { return Assign(*this, _isUnlockedTemp, unlocked); }
    PJRecipeItem& SetOnClickSuggest(ClickRecipe action) { return Assign(*this, _onClick, action); }
    PJRecipeItem& SetEmpty() { return Assign(*this, _product, nullptr); }
    void UpdateUI();
    void OnClick();

private:
    const PJProductSO* _product = nullptr;
    const PJCookingMethodSO* _cookingMethod = nullptr;
    ClickRecipe _onClick;
    bool _isUnlocked = false;
    bool _isUnlockedTemp = false;
};

struct PJRecipeListItemModel {
    const PJProductSO* Product = nullptr;
    const PJCookingMethodSO* CookingMethod = nullptr;
    bool IsUnlocked = false;
    ClickRecipe ONClickShowHint;
};

// The recipe book's list of cards.
class PJRecipeListAdapter : public ListAdapter<PJRecipeListItemModel, PJRecipeItem> {
public:
    PJRecipeListAdapter() : ListAdapter(Axis::Vertical, "PJRecipeItem") {}

private:
    void UpdateCellHolder(PJRecipeItem& cell, const PJRecipeListItemModel& model) override;
};

}  // namespace scoop
