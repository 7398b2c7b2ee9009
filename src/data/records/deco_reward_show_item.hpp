#pragma once

#include "data/enums/deco_item_type.hpp"
#include "engine/core/record.hpp"

namespace scoop {

// A decoration that a reward has just unlocked.
struct DecoRewardShowItem {
    DecoItemType type = DecoItemType::Skin;
    int id = 0;  // The item's index.
    bool isLimited = false;
    RECORD_FIELDS(type, id, isLimited)

    bool operator==(const DecoRewardShowItem&) const = default;
};

}  // namespace scoop
