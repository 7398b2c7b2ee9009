#pragma once

#include "data/game_enums.hpp"
#include "engine/core/placement.hpp"
#include "shell/kit/style.hpp"
#include "shop/shelves/price_tag.hpp"

// The pieces that the shop's views share.
namespace scoop {

class GachaBoxItem;
class OfferCard;
class OfferMgr;
class ShopOffer;

// The button is "BuyButton".
PriceTag BuildBuyButton(Node& parent, const Placement& placement, kit::Handler onClick);
// Fills a card's root with all that every offer card has but its time.
void BuildOfferCard(Node& root, OfferCard& card, Vec2 size, kit::Handler onBuy);
// Its arrows turn the pages, so that a drag on it is left to the list around it.
ShopOffer& BuildOfferCarousel(Node& parent, GameEnums::ShopCategory category);
// A row of offer buttons that grows from the right.
OfferMgr& BuildOfferButtons(Node& parent, const Placement& placement);

}  // namespace scoop
