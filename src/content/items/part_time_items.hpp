/*
 * Holds plain records for ingredients, products and cooking methods, with enums that sort them. A
 * product names its ingredients and its method by enum value, not by index or pointer, so the
 * matching records have to be found by their `type` and `cookingType`. Enum fields start as None.
 */
#pragma once

#include <vector>

#include "content/items/template_path.hpp"
#include "data/enums/part_time_enums.hpp"
#include "engine/core/record.hpp"

// The records of the part-time job's kitchen.

namespace scoop {

NAMED_ENUM(PJIngredientCategory, None, Flour, AnimalProduct, Crops, Fruits, Other);
NAMED_ENUM(PJCookingMethod, None, Freezing, Baking);

struct PJIngredientSO {
    int index = 0;
    PJIngredient type = PJIngredient::None;
    PJIngredientCategory category = PJIngredientCategory::None;
    int price = 0;
    Picture sprite;
    // The two flags are independent: a record may set both or neither.
    bool canUnlockByPurchase = false;
    bool canUnlockByWatchingAd = false;
    RECORD_FIELDS(index, type, category, price, sprite, canUnlockByPurchase, canUnlockByWatchingAd)
};

struct PJProductSO {
    int index = 0;
    PJProduct product = PJProduct::None;
    std::vector<PJIngredient> ingredients;
    PJCookingMethod cookingMethod = PJCookingMethod::None;
    Picture sprite;
    RECORD_FIELDS(index, product, ingredients, cookingMethod, sprite)
};

struct PJCookingMethodSO {
    int index = 0;
    PJCookingMethod cookingType = PJCookingMethod::None;
    Picture sprite;
    RECORD_FIELDS(index, cookingType, sprite)
};

}  // namespace scoop
