#pragma once

#include <string>

namespace scoop {

// What the analytics know of a completed store purchase.
struct PurchaseItemData {
    std::string productId;
    bool isValid = false;
    double price = 0;  // In the local currency.
    std::string currencyCode;
};

}  // namespace scoop
