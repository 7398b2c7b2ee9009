/*
 * Builds the nodes for making a basic cup and stores them in the fields of the controller and its
 * steps. The table comes first, because the syrup nozzle and the kitchen's edge hang on the
 * controller's m_Table. The blending and scooping steps are built hidden and wait for their own
 * start calls. Ingredient icons, dots, blenders and tubs are all created in index order, so one
 * index means the same ingredient throughout.
 */
#include "icecream/cup/cup_making_view.hpp"

#include "icecream/cup/base_make_ice_cream_controller.hpp"
#include "icecream/cup/blend_state_controller.hpp"
#include "icecream/cup/cream_spoon_script.hpp"
#include "icecream/cup/get_cream_controller.hpp"
#include "icecream/cup/ice_cream_raw.hpp"
#include "icecream/cup/two_rows.hpp"
#include "icecream/making/making_view.hpp"
#include "icecream/making/progress_steps.hpp"

namespace scoop {
namespace {

using making::MakingArt;

constexpr char kBlenderRig[] = "Animation/IceCream/Blender";
// Sets the number of icons, dots, blenders and tubs alike. Going above four would also need longer
// scale tables in the blending step, which are read with at(), and another centre for the row of
// dots.
constexpr std::size_t kPlaces = BaseMakeIceCreamController::kMaxIngredients;

// It lies over the player's own wall and table, and its counter moves with that table.
void BuildKitchen(BaseMakeIceCreamController& controller) {
    Node& kitchen = making::KitchenWall(controller, "Kitchen");
    controller.m_TableBG_IngredientBlender = kitchen;
    Node& edge = kit::Group(kitchen, "TableEdge", Center());
    edge.Add<making::Follower>(controller.m_Table);
    making::KitchenCounter(edge, "Counter", controller.GetNode());

    Node& board = kit::Piece(edge, "Board", Center(0, -232), MakingArt("board")).GetNode();
    Node& places = kit::Group(board, "Places", Anchored(board.Pivot()));
    controller.m_CuttingBoard = board;
    auto& dots = board.Add<ChooseIngredientProgressStep>();
    controller.m_IngredientProgressStep = dots;
    // Both pictures are set before the loop, which gives each dot the empty one to begin with.
    dots.m_Have = MakingArt("dot_full");
    dots.m_NotHave = MakingArt("dot_empty");
    for (std::size_t i = 0; i < kPlaces; ++i) {
        const Vec2 place = PlaceInTwoRows(i, kPlaces, 128, 104, -56);
        controller.m_ListImageIngredients.emplace_back(kit::Icon(places, "Ingredient", Center(place).Size(240, 190)));
        // Subtracting 1.5 centres a row of four: the dots stand at -69, -23, 23 and 69.
        const float x = 46 * (static_cast<float>(i) - 1.5f);
        dots.m_ListImg.emplace_back(kit::Icon(places, "Dot", Center(x, -158).Size(38), dots.m_NotHave));
    }
}

void BuildBlendStep(BaseMakeIceCreamController& controller) {
    Node& root = kit::Hidden(kit::Group(controller, "BlendStep"));
    auto& step = root.Add<BlendStateController>();
    controller.m_BlendStateController = step;
    // These heights replace the component's defaults. As pouring begins, the upper row sinks by 20
    // and the lower by 94, which widens the gap between them from 306 to 380.
    step.m_MaxYPos = 10;
    step.m_MinYPos = -296;
    step.m_MaxYPosAfter = -10;
    step.m_MinYPosAfter = -390;
    // All start in the centre; SetIceCream later places them and switches off those without a
    // cream.
    for (std::size_t i = 0; i < kPlaces; ++i)
        step.m_BlenderAnimation.emplace_back(kit::Skeleton(root, "Blender", Center(), kBlenderRig));

    step.m_ProgressImage = making::StepBar(root, "Bar");
    // The fill shows the progress, but its parent is what ShowControls switches, so the whole bar
    // comes and goes.
    step.m_Bar = step.m_ProgressImage->GetNode().Parent();
    step.m_Guide = making::Hint(root, "Hint", "blend_guide", "Hold the button to blend");

    Node& button = kit::Touchable(root, "Blend", Bottom(112).Size(190));
    step.m_BlendBtn = button;
    // ShowPressed swaps these two children while the button node itself, which carries the relay,
    // stays active during the press.
    step.m_BlendImg = kit::Icon(button, "Up", Stretch(), MakingArt("blend_button")).GetNode();
    step.m_BlendPressImg = kit::Icon(button, "Down", Stretch(), MakingArt("blend_button_down")).GetNode();
    auto& relay = button.Add<PointerRelay>();
    // The handlers hold the step by reference; it sits on the root above this button, so both
    // belong to the same tree.
    relay.onDown.Add(&step, [&step](const PointerEvent&) { step.OnPointerDown(); });
    relay.onUp.Add(&step, [&step](const PointerEvent&) { step.OnPointerUp(); });
    step.m_TutAnim = kit::Hand(root, "Hand", Bottom(104, 36), "hold").GetNode();
}

CreamSpoonScript& BuildSpoon(Node& step) {
    const Placement rest = Center(236, 40);
    // The marker is a sibling of the spoon with the same placement, so it stays put during a drag
    // and ResetData can return the spoon to it.
    Node& place = kit::Marker(step, "SpoonPlace", rest);
    // In the player's hand it rides over the tubs and the cup.
    Node& root = kit::Overlay(kit::Group(step, "Spoon", rest.Size(150, 280)));
    auto& spoon = root.Add<CreamSpoonScript>();
    spoon.m_OriginalPlace = place;
    spoon.m_SpoonImage = root.Add<TouchArea>();
    spoon.m_IdlePos = kit::Marker(root, "IdlePos", Center(-22, 70));
    spoon.m_PickPos = kit::Marker(root, "PickPos", Center(0, 10));
    // Landing is tested with this small area and not with the whole 150 by 280 spoon, so brushing
    // the cup with the handle doesn't count.
    spoon.m_RectSpoon = kit::Marker(root, "Bowl", Center(0, 10).Size(70));
    spoon.m_SpoonAnim = kit::Skeleton(root, "Rig", Center(), "Animation/IceCream/Spoon");
    // The scoop is a picture apart from the rig, because SetIceCream changes its sprite with the
    // cream.
    spoon.m_SpoonCream = kit::Icon(root, "Scoop", Center().Size(150));
    spoon.m_SpoonCream->GetNode().Add<BoneFollower>(spoon.m_SpoonAnim, "scoop");
    return spoon;
}

void BuildScoopStep(BaseMakeIceCreamController& controller) {
    Node& root = kit::Hidden(kit::Group(controller, "ScoopStep"));
    auto& step = root.Add<GetCreamController>();
    controller.m_GetCreamController = step;
    step.m_Controller = controller;

    Node& tubs = kit::Group(root, "Tubs", Center(0, -356));
    kit::Appear(tubs);
    // These places are relative to the Tubs group at -356, which puts the rows at -276 and -456
    // within the step.
    step.m_XPos = 150;
    step.m_MaxYPos = 80;
    step.m_MinYPos = -100;
    for (std::size_t i = 0; i < kPlaces; ++i) {
        auto& tub = kit::Touchable(tubs, "Tub", Center().Size(280, 176)).Add<IceCreamRaw>();
        // The tub uses the blender's rig, since the pour animation ends on a full tub.
        tub.m_Anim = kit::Skeleton(tub, "Cream", Center(0, -8), kBlenderRig, "", 1.1f);
        step.m_ListCreamTray.emplace_back(tub);
    }

    step.m_ProgressStep = root.Add<MukbangProgressStep>();
    step.m_ProgressStep->m_ProgressFill = making::StepBar(root, "Bar");
    step.m_Spoon = BuildSpoon(root);
    step.m_HandTutorial = kit::Hand(root, "Hand", Center(), "hold");
}

}  // namespace

void BuildCupMaking(BaseMakeIceCreamController& controller) {
    making::BuildTable(controller, controller);
    controller.m_IngredientPos = making::TableMarker(controller, "IngredientPos", 176);
    controller.m_BlendPos = making::TableMarker(controller, "BlendPos", 110);
    controller.m_CupPos = making::TableMarker(controller, "CupPos", -20);
    controller.m_CreamPos = making::TableMarker(controller, "CreamPos", -30);
    controller.m_SiroPos = making::TableMarker(controller, "SiroPos", -110);

    Node& nozzle = kit::Group(controller.m_Table, "Syrup", Center(0, 570));
    // Behind the cup, so that the stream ends on its scoops.
    nozzle.SetSiblingIndex(controller.m_IceCreamContainer->SiblingIndex());
    controller.m_SiroAnimation = kit::Skeleton(nozzle, "Bottle", Center(), "Animation/IceCream/Syrup_Bottle");
    BuildKitchen(controller);
    BuildBlendStep(controller);
    BuildScoopStep(controller);
    Node& sample = making::BuildPreview(controller);
    // Hangs on the node that BuildPreview returns, so the preview has to be built before it.
    controller.m_DemoSiro = kit::Skeleton(sample, "Syrup", Center(), "Animation/IceCream/Syrup_Drip");
    making::BuildControls(controller);
}

}  // namespace scoop
