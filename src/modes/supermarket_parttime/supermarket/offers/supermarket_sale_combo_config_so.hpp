#pragma once

#include <string>
#include <vector>

#include "engine/core/record.hpp"

namespace scoop {

// Products, by name code, that are sold together.
struct SMComboData {
    std::string name_code;
    std::vector<std::string> listItems;
    RECORD_FIELDS(name_code, listItems)
};

// What the day's offers are drawn from. The discounts are fractions, and the defaults of their remote values.
struct SupermarketSaleComboConfigSO {
    float saleDiscountPercent = 0.2f;
    float comboDiscountPercent = 0.1f;
    float comboDiscountPercentForAds = 1;
    std::vector<std::string> listSaleItems;
    std::vector<SMComboData> listComboItems;
    RECORD_FIELDS(saleDiscountPercent, comboDiscountPercent, comboDiscountPercentForAds, listSaleItems, listComboItems)
};

}  // namespace scoop
