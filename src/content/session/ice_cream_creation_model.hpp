#pragma once

#include <vector>

#include "content/items/ice_cream_enums.hpp"

namespace scoop {

// A recipe: indexes into the material tables of its kind, -1 for none.
struct IceCreamCreationModel {
    std::vector<int> creamIndexs;
    int leftDecoIndex = -1;
    int middleDecoIndex = -1;
    int rightDecoIndex = -1;
    int cupIndex = -1;
    int siroIndex = -1;
    int toppingIndex = -1;
    ToppingState toppingState = ToppingState::Enough;
    IceCreamType iceCreamType = IceCreamType::Basic;

    IceCreamCreationModel Clone() const { return *this; }
    int& DecoIndex(DecorationPos position);
    int DecoIndex(DecorationPos position) const;

    // The same scoops in any order and the same other parts; the amount of topping and the kind do not count.
    static bool CompareIceCream(const IceCreamCreationModel& ic1, const IceCreamCreationModel& ic2);
    // How many flavours two equally long lists hold equally often.
    static int CompareIceCreamIndexes(const std::vector<int>& ic1, const std::vector<int>& ic2);
};

}  // namespace scoop
