// The made cup: "Prefabs/IceCream/Cup/" and a cup's name code.
#include "content/game_resource_manager.hpp"
#include "icecream/cup/ice_cream_controller.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// Two scoops in the cup, one between them and one on top.
constexpr std::array<Vec2, kCupSlots> kScoops{{{-76, 198}, {76, 198}, {-4, 282}, {2, 372}}};
// Matched to kScoops by index: the third scoop is a little larger, the top one smaller.
constexpr std::array<float, kCupSlots> kScoopScales{1, 1, 1.06f, 0.88f};

Node& ScoopPlace(Node& parent, const std::string& name, int slot) {
    Node& place = kit::Group(parent, name, Center(kScoops[slot]));
    place.SetScale(kScoopScales[slot]);
    return place;
}

Node& DecoPlace(Node& parent, const std::string& name, Vec2 position, float degrees) {
    Node& place = kit::Group(parent, name, Center(position));
    place.SetRotation(degrees);
    return place;
}

// The stage in which that many scoops are left. A decoration goes with the scoop that it is stuck in.
IceCreamState& BuildState(Node& parent, int scoopsLeft) {
    // Numbered in the order of eating: four scoops left give State1, one left gives State4.
    Node& root = kit::Group(parent, "State" + std::to_string(kCupSlots + 1 - scoopsLeft), Center());
    root.SetActive(scoopsLeft == kCupSlots);
    auto& state = root.Add<IceCreamState>();

    state.m_DecoLeftSlot = DecoPlace(root, "DecoLeft", {-92, 262}, 24);
    state.m_DecoRightSlot = DecoPlace(root, "DecoRight", {90, 262}, -24);
    // Stuck in the second scoop, so it goes when one is left; the left decoration stays to the
    // end.
    state.m_DecoRightSlot->SetActive(scoopsLeft >= 2);
    for (int slot = 0; slot < kCupSlots; ++slot) {
        Node& place = ScoopPlace(root, "Slot" + std::to_string(slot + 1), slot);
        // Scoops go from the highest slot down: with two left, entries 0 and 1 stay active.
        place.SetActive(slot < scoopsLeft);
        state.iceCream[slot] = kit::Icon(place, "Scoop", Center().Size(200));
        state.siro[slot] = kit::Skeleton(place, "Syrup", Center(), "Animation/IceCream/Syrup_Drip");
        // Pushed in slot order, because PlaceTopping finds a patch by its index.
        state.m_Toppings.push_back({.parent = kit::Group(place, "Topping", Center(0, 24))});
    }
    state.m_DecoMiddleSlot = DecoPlace(root, "DecoMiddle", {2, 422}, 0);
    // It sits on the top scoop, which is the first to go.
    state.m_DecoMiddleSlot->SetActive(scoopsLeft == kCupSlots);
    return state;
}

// The cup is one thing to see, its front over the scoops in it.
void BuildCup(Node& root, const ICCupSO& cup) {
    auto& iceCream = kit::Content(root).Add<IceCreamController>();
    kit::Piece(root, "Back", Center(), cup.cupBack);
    // The full cup comes first, because SetImageState shows entry 0 for state 1 and MakingStage
    // takes entry 0 by default.
    for (int scoopsLeft = kCupSlots; scoopsLeft > 0; --scoopsLeft)
        iceCream.m_IceCreamStates.emplace_back(BuildState(root, scoopsLeft));

    iceCream.m_HollowContainer = kit::Hidden(kit::Group(root, "Outlines", Center()));
    for (int slot = 0; slot < kCupSlots; ++slot) {
        // Placed by the same function as the scoops, so each outline matches its scoop in position
        // and scale.
        Node& place = ScoopPlace(*iceCream.m_HollowContainer, "Outline", slot);
        kit::Icon(place, "Picture", Center().Size(200), "Images/IceCream/Scoop/outline");
        iceCream.m_HollowShapes.emplace_back(place);
    }
    // Added after the states, so that it lies over the scoops.
    kit::Piece(root, "Front", Center(), cup.cupFront);
    iceCream.m_IceCreamPlacement = kit::Marker(root, "Placement", Center(0, 270).Size(240, 240));
}

// An unknown code gives an empty view. Otherwise the view holds a pointer to the record, not a
// copy, so the record has to stay in place for as long as the view can be run.
Template::View FindCup(const std::string& namecode) {
    const auto& cups = GameResourceManager::getInstance().CupDatabase();
    const ICCupSO* cup = cups.FindIf([&](const ICCupSO& record) { return record.namecode == namecode; });
    if (!cup) return {};
    return [cup](Node& root) { BuildCup(root, *cup); };
}

const RegisterTemplateFolder kCups("Prefabs/IceCream/Cup", FindCup);

}  // namespace
}  // namespace scoop
