#pragma once

#include <string>

#include "data/enums/deco_item_type.hpp"
#include "data/records/base_response.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class Node;

// What a day of the calendar or a segment of the wheel gives: gold, or one decoration.
struct Gift {
    int gold = 0;
    bool isDecorReward = false;
    DecoItemType decorType = DecoItemType::Skin;
    std::string decorNameCode;
    Picture decorIcon;
    RECORD_FIELDS(gold, isDecorReward, decorType, decorNameCode, decorIcon)

    OfferData ConvertToOfferData() const;
    // Puts a decoration to use and saves. False if it names no item, so that nothing was given.
    bool Equip() const;
};

// The gold that a granted gift came to, also when it was a decoration that the player had already.
int GoldOfPrize(const BaseRewardData& result);
// Presents a granted gift: a new decoration gets its popup, and anything else flies from that node as coins.
void ShowPrize(const BaseRewardData& result, Node& from);

}  // namespace scoop
