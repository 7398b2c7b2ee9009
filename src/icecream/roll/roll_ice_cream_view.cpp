// "Prefabs/IceCream/RollCup/dots" is the cup of Images/IceCream/Roll/cup_dots_back and _front, with its rolls.
#include <array>

#include "icecream/roll/roll_ice_cream_controller.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr char kArt[] = "Images/IceCream/Roll/";

struct RollPlace {
    Vec2 foot;
    float lean;
};

// Back to front, which is also the order in which they are put in. They are eaten from the front.
constexpr std::array<RollPlace, 4> kRolls{{{{-42, 112}, 4}, {{44, 106}, -5}, {{-40, 40}, 13}, {{42, 36}, -13}}};

void BuildRoll(RollIceCreamState& state, const RollPlace& place) {
    // Any cream's roll gives the size.
    Image& roll = kit::Piece(state, "Roll", Center(place.foot), std::string(kArt) + "standing_strawberry");
    roll.GetNode().SetRotation(place.lean);
    state.creamImgList.emplace_back(roll);

    Node& patch = kit::Group(roll, "Topping", Top(44));
    patch.SetScale(0.62f);
    state.m_Toppings.push_back({.parent = patch});
}

Node& BuildDecoSlot(RollIceCreamState& state, const std::string& name, Vec2 at, float lean, bool shown) {
    Node& slot = kit::Group(state, name, Center(at));
    slot.SetRotation(lean);
    slot.SetActive(shown);
    return slot;
}

// The decorations are stuck in between the two rows, and each goes with the roll that holds it.
void BuildState(RollIceCreamState& state, std::size_t rolls) {
    constexpr std::size_t kBackRow = 2;
    for (std::size_t i = 0; i < std::min(rolls, kBackRow); ++i) BuildRoll(state, kRolls[i]);
    state.m_DecoMiddleSlot = BuildDecoSlot(state, "TopDeco", {0, 336}, 0, rolls >= 2);
    state.m_DecoLeftSlot = BuildDecoSlot(state, "LeftDeco", {-104, 272}, 22, rolls >= 3);
    state.m_DecoRightSlot = BuildDecoSlot(state, "RightDeco", {104, 268}, -22, rolls >= 4);
    for (std::size_t i = kBackRow; i < rolls; ++i) BuildRoll(state, kRolls[i]);
}

Template::View CupView(const std::string& name) {
    const std::string cup = kArt + ("cup_" + name);
    if (!Picture::Find(cup + "_front")) return {};
    return [cup](Node& root) {
        auto& iceCream = kit::Content(root).Add<RollIceCreamController>();
        kit::Piece(root, "Back", Center(), cup + "_back");
        for (std::size_t rolls = kRolls.size(); rolls > 0; --rolls) {
            auto& state = kit::Group(root, "State", Center()).Add<RollIceCreamState>();
            BuildState(state, rolls);
            state.SetActive(rolls == kRolls.size());
            iceCream.m_IceCreamStates.emplace_back(state);
        }
        kit::Piece(root, "Front", Center(), cup + "_front");
        iceCream.m_Opening = kit::Marker(root, "Opening", Center(0, 250));
    };
}

const RegisterTemplateFolder kCups("Prefabs/IceCream/RollCup", CupView);

}  // namespace
}  // namespace scoop
