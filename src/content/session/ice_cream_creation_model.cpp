/*
 * Compares ice cream recipes, either as a whole or by how many flavours agree, and finds the
 * decoration index for a position. Scoops are compared without regard to order, the other parts
 * field by field.
 */
#include "content/session/ice_cream_creation_model.hpp"

#include <algorithm>
#include <set>
#include <tuple>

namespace scoop {
namespace {

// A pointer to member lets the const and the mutable DecoIndex share one switch.
int IceCreamCreationModel::*DecoField(DecorationPos position) {
    switch (position) {
        case DecorationPos::Left: return &IceCreamCreationModel::leftDecoIndex;
        case DecorationPos::Middle: return &IceCreamCreationModel::middleDecoIndex;
        default: return &IceCreamCreationModel::rightDecoIndex;
    }
}

// Ties references, not copies, so the recipe must outlive the result.
auto PartsBesidesScoops(const IceCreamCreationModel& recipe) {
    return std::tie(recipe.cupIndex, recipe.leftDecoIndex, recipe.middleDecoIndex, recipe.rightDecoIndex,
                    recipe.siroIndex, recipe.toppingIndex);
}

}  // namespace

int& IceCreamCreationModel::DecoIndex(DecorationPos position) { return this->*DecoField(position); }
int IceCreamCreationModel::DecoIndex(DecorationPos position) const { return this->*DecoField(position); }

bool IceCreamCreationModel::CompareIceCream(const IceCreamCreationModel& ic1, const IceCreamCreationModel& ic2) {
    // Repeats count: {1, 1, 2} matches {2, 1, 1} but not {1, 2, 2}.
    return std::ranges::is_permutation(ic1.creamIndexs, ic2.creamIndexs) &&
           PartsBesidesScoops(ic1) == PartsBesidesScoops(ic2);
}

int IceCreamCreationModel::CompareIceCreamIndexes(const std::vector<int>& ic1, const std::vector<int>& ic2) {
    if (ic1.size() != ic2.size()) return 0;
    // The set makes a repeated flavour count once. For {1, 1, 2} and {1, 1, 3} it holds 1 and 3;
    // only 1 occurs equally often in both, so the result is 1.
    const std::set<int> flavours(ic2.begin(), ic2.end());
    return static_cast<int>(std::ranges::count_if(
        flavours, [&](int flavour) { return std::ranges::count(ic1, flavour) == std::ranges::count(ic2, flavour); }));
}

}  // namespace scoop
