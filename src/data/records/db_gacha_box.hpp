#pragma once

#include "data/records/cachable_object.hpp"
#include "data/records/text_map.hpp"

namespace scoop {

// One line of a gacha box. A box is all the lines that share a `boxId`.
struct DBGachaBox {
    static constexpr TableInfo kTable{"DBGachaBox", "id"};

    int id = 0;
    int version = 0;
    std::string boxId;
    std::string item;  // A currency, or the id of another box.
    std::string icon;
    std::string tag;
    int rarity = 0;
    int min = 0;
    int max = 0;  // Excluded, unless it equals `min`.
    int random_each = 0;
    int chance = 0;  // In ten-thousandths.
    int weight = 0;
    TextMap<std::string> data;
    RECORD_FIELDS(id, version, boxId, item, icon, tag, rarity, min, max, random_each, chance, weight, data)

    std::string getId() const { return std::to_string(id); }
};

}  // namespace scoop
