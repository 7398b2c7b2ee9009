// The templates that the cone's records name:
//
//     Prefabs/IceCream/Cone/waffle                   Images/IceCream/Cone/cone_waffle and cone_waffle_bitten
//     Prefabs/IceCream/ConeTopping/sprinkles         Images/IceCream/Topping/sprinkles_bit_1 and so on, over the swirl
//     Prefabs/IceCream/ConeEatingTopping/sprinkles   those of them that the first bite leaves
#include <cmath>

#include "icecream/cone/cone_ice_cream_controller.hpp"
#include "icecream/made/garnish_views.hpp"
#include "icecream/made/topping_object.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The order of a cream's iceCreamSprites.
enum Sprite { kWhole, kBitten, kLastOfSwirl, kCore };

// Toppings are placed from the middle of the swirl's picture.
constexpr float kSwirlHeight = 375;
constexpr Vec2 kSwirlSize{280, 310};

// The bite marker sinks from stage to stage as less is left of the cone: 440, 350, 250 and then
// 140.
ConeIceCreamState& AddStage(Node& root, const std::string& name, float biteHeight) {
    auto& state = kit::Content(kit::Hidden(kit::Group(root, name, Center()))).Add<ConeIceCreamState>();
    state.m_RectEat = kit::Marker(state, "EatRect", Center(0, biteHeight).Size(200, 170));
    return state;
}

void AddCream(ConeIceCreamState& state, Sprite sprite, const Placement& placement) {
    // Both lists grow together, because SetIceCream does nothing when their lengths differ.
    state.creamImgList.emplace_back(kit::Icon(state, "Cream", placement));
    state.creamIndexList.push_back(sprite);
}

Node& AddDecoSlot(ConeIceCreamState& state, const std::string& name, float side) {
    // With a side of -1 or 1 the slots mirror each other: the left one stands at -80 turned by 20,
    // the right one at 80 turned by -20.
    Node& slot = kit::Group(state, name, Center(side * 80, 306));
    slot.SetRotation(side * -20);
    slot.SetScale(0.9f);
    return slot;
}

ConeIceCreamState& AddSwirlStage(Node& root, const std::string& name, const Picture& cone, Sprite sprite,
                                 float biteHeight) {
    ConeIceCreamState& state = AddStage(root, name, biteHeight);
    kit::Piece(state, "Cone", Center(), cone);
    AddCream(state, sprite, Center(0, kSwirlHeight).Size(kSwirlSize));
    // Only the bitten stage swaps the full topping for its eating template; the whole ones take
    // the topping as it is.
    state.m_UseEatingTopping = sprite == kBitten;
    state.m_HaveTopping = sprite != kLastOfSwirl;
    // Without a topping the decoration slots stay null as well, which HideCreamDecoTopping allows
    // for.
    if (!state.m_HaveTopping) return state;

    state.m_Toppings.push_back({.parent = kit::Group(state, "Topping", Center(0, kSwirlHeight))});
    state.m_DecoLeftSlot = AddDecoSlot(state, "DecoLeft", -1);
    state.m_DecoRightSlot = AddDecoSlot(state, "DecoRight", 1);
    return state;
}

ConeIceCreamState& AddStubStage(Node& root, const Picture& bittenCone) {
    ConeIceCreamState& state = AddStage(root, "State4", 140);
    state.m_HaveTopping = false;
    // Added before the cone, so that the cone is drawn over it, the reverse of the swirl stages.
    AddCream(state, kCore, Center(0, 165).Size(180, 110));
    kit::Piece(state, "Cone", Center(), bittenCone);
    return state;
}

void BuildCone(Node& root, const std::string& picturePath) {
    const Picture cone = Picture::Load(picturePath);
    auto& iceCream = root.Add<ConeIceCreamController>();
    ConeIceCreamState& making = AddSwirlStage(root, "Making", cone, kWhole, 440);
    // Moved ahead of the cone and the swirl, the back half is drawn behind them, while the front
    // half is added last and covers them.
    kit::Piece(making, "StandBack", Center(), ConeIceCreamController::kStandBack).GetNode().SetAsFirstSibling();
    kit::Piece(making, "StandFront", Center(), ConeIceCreamController::kStandFront);
    iceCream.makingState = making;
    // The order is the order of eating, as stage n is entry n - 1.
    iceCream.m_IceCreamStates = {AddSwirlStage(root, "State1", cone, kWhole, 440),
                                 AddSwirlStage(root, "State2", cone, kBitten, 350),
                                 AddSwirlStage(root, "State3", cone, kLastOfSwirl, 250),
                                 AddStubStage(root, Picture::Load(picturePath + "_bitten"))};
    // Comes last, since it uses makingState and shows the first of the stages set above.
    iceCream.SetMakingState(false);
}

Template::View ConeView(const std::string& name) {
    const std::string path = "Images/IceCream/Cone/cone_" + name;
    // An unknown name gets an empty view. The bitten picture is not looked up here, only loaded by
    // BuildCone from the same path.
    if (!Picture::Find(path)) return {};
    // The path is copied into the view, which is run after this call has returned.
    return [path](Node& root) { BuildCone(root, path); };
}

// Evenly strewn over the swirl, which narrows toward its tip, whatever the number of bits.
Vec2 SpotOnSwirl(int bit) {
    // Adding a fixed fraction and keeping the part below 1 spreads the bits without chance, so a
    // bit has the same spot in each amount. Bit 0 has 0.4 across and 0.7 up.
    const float across = std::fmod(0.4f + 0.7549f * static_cast<float>(bit), 1.0f);
    const float up = std::fmod(0.7f + 0.5698f * static_cast<float>(bit), 1.0f);
    // The power draws the spots down toward the wide foot: 0.7 becomes about 0.63, which puts bit
    // 0 near (-7, 21).
    const float height = std::pow(up, 1.3f);
    return {(across * 2 - 1) * std::lerp(112.0f, 26.0f, height) + 8 * height, std::lerp(-112.0f, 100.0f, height)};
}

// Each amount adds to the one before, so bits that have landed stay where they are.
Template::View ToppingView(const std::string& name, float highest) {
    const std::vector<Picture> bits = ToppingBits(name);
    if (bits.empty()) return {};
    return [bits, highest](Node& root) {
        auto& topping = root.Add<ToppingObject>();
        for (const int count : {12, 30, 64}) {
            Node& patch = kit::Hidden(kit::Group(root, "Amount", Center()));
            topping.m_States.emplace_back(patch);
            for (int i = 0; i < count; ++i) {
                const Vec2 spot = SpotOnSwirl(i);
                // The index moves on for a skipped bit too, so the others keep the spot, picture
                // and turn they have in the full topping. With a limit of -32, bit 0 at a height
                // of 21 is dropped and bit 1 at about -73 stays.
                if (spot.y > highest) continue;
                Image& bit = kit::Icon(patch, "Bit", Center(spot).Size(26), bits[i % bits.size()]);
                bit.GetNode().SetRotation(static_cast<float>(i * 67));
            }
        }
    };
}

const RegisterTemplateFolder kCones("Prefabs/IceCream/Cone", ConeView);
// Spots lie no higher than 100, so a limit of 310 drops none of them.
const RegisterTemplateFolder kToppings("Prefabs/IceCream/ConeTopping",
                                       [](const std::string& name) { return ToppingView(name, kSwirlSize.y); });
const RegisterTemplateFolder kEatingToppings("Prefabs/IceCream/ConeEatingTopping",
                                             [](const std::string& name) { return ToppingView(name, -32); });

}  // namespace
}  // namespace scoop
