#pragma once

#include <vector>

#include "engine/core/named_enum.hpp"

namespace scoop {

NAMED_ENUM(MilkTea_Topping, None, Boba_Brown, Boba_Black, Boba_White, Jelly_Strawberry, Jelly_Cheese, Jelly_Coconut);
NAMED_ENUM(MilkTea_TeaWater, None, Green, Orange);

// A customer's order, or the player's drink. Milk, ice, lid and straw are left out: every finished drink has them.
struct MilkTeaModel {
    // The bottom one first.
    std::vector<MilkTea_Topping> toppingIndexes;
    MilkTea_TeaWater teaIndex = MilkTea_TeaWater::None;

    MilkTeaModel Clone() const { return *this; }
    bool operator==(const MilkTeaModel&) const = default;
};

}  // namespace scoop
