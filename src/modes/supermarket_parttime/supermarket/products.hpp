#pragma once

#include <string>

#include "content/items/sm_item_so.hpp"
#include "engine/core/node.hpp"

// Looking up, naming and showing the supermarket's products.
namespace scoop {

// Null for a name code that no product has.
const SMItemSO* FindProduct(const std::string& namecode);
// The same for a code that the shop's own content names: a missing product is logged as an error.
const SMItemSO* FindListedProduct(const std::string& namecode);

std::string ProductName(const std::string& namecode);
std::string ComboName(const std::string& comboId);

// Replaces what the holder shows with the product's picture, as large as fits its rectangle. Null without a picture.
Node* ShowProduct(Node& holder, const std::string& namecode);

}  // namespace scoop
