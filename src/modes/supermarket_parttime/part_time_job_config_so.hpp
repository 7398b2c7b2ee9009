#pragma once

#include <string>
#include <vector>

#include "content/items/part_time_items.hpp"

namespace scoop {

// What the part-time job has on offer. The supermarket's fridges sell from the same list.
struct PartTimeJobConfigSO {
    std::vector<PJProduct> availableProducts;
    std::vector<PJIngredient> availableIngredients;
    RECORD_FIELDS(availableProducts, availableIngredients)

    // Read once; throws DataError if the file is missing or malformed.
    static const PartTimeJobConfigSO& Get();
};

// The name code under which the supermarket sells the product: "vanilla_ice_cream".
std::string SupermarketCodeOf(PJProduct product);
// Null when the content has no record of it.
const PJProductSO* FindPartTimeProduct(PJProduct product);

}  // namespace scoop
