#pragma once

#include "engine/core/record.hpp"
#include "live/session/mouth.hpp"

namespace scoop {

// How a food is drawn and eaten (docs/assets.md).
struct FoodLook {
    std::string name_code;
    // The folder of its pictures.
    std::string art = "Images/Food";
    // In the drawing's coordinates: [x, y, radius] bites a hole, [y] takes all above, and [] only takes a piece.
    std::vector<std::vector<float>> bites;
    // Empty for food that is held whole.
    std::string tool;
    FoodAnimType animType = FoodAnimType::Normal;
    FoodTaste foodTaste = FoodTaste::Normal;
    FoodSound foodSound = FoodSound::Eat1;
    RECORD_FIELDS(name_code, art, bites, tool, animType, foodTaste, foodSound)

    // Null for an unknown food. A file or a record that is wrong is logged and left out.
    static const FoodLook* Find(const std::string& nameCode);

    // The picture whose name is the code and that ending; empty if it was not drawn.
    Picture Part(const std::string& ending = {}) const { return Picture::Find(art + "/" + name_code + ending); }
    // What the bite of that number, from 1, takes away whole.
    Picture Piece(int bite) const { return Part("_" + std::to_string(bite)); }
    int BiteCount() const { return static_cast<int>(bites.size()); }
};

}  // namespace scoop
