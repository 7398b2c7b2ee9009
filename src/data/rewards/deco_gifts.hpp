#pragma once

#include <string>

#include "data/enums/deco_item_type.hpp"
#include "data/records/offer_data.hpp"

// What every feature that hands out a decoration needs.
namespace scoop::DecoGifts {

// A reward bundle of that one decoration.
OfferData BundleOf(DecoItemType type, const std::string& nameCode);
// Puts it to use, saves, and tells the screens that show it. For a name code that no item has it only gives false;
// granting one has logged that already.
bool Equip(DecoItemType type, const std::string& nameCode);

}  // namespace scoop::DecoGifts
