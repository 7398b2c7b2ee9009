/*
 * Builds the milk-tea counter from nodes, pictures and rigs and returns the MakeMilkTeaController
 * that refers to them. The cup is made first, then the guide plate and the six steps, because a
 * new step copies the cup's reference out of the controller. NewProp gives a prop its touch area
 * and trigger, and FillTray, FillStack or BuildTea then add its looks. Parts added with DrawPart
 * are also listed in the prop, which lets it grey them. A last pass over the finished tree raises
 * the sorting order of whatever can be carried.
 */
#include "engine/audio/audio.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "icecream/props/prop_views.hpp"
#include "modes/lunch_milktea/milktea/make_milk_tea_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_cup.hpp"
#include "modes/lunch_milktea/milktea/milktea_view.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The layers rise from the cup at 1 and the drop picture at 2, through a carried piece at 10, to
// the tutorial hand at 20, so the hand stays visible over what is being carried.
constexpr int kCarriedOrder = 10;
constexpr int kHandOrder = 20;
// FillStack centres the stack with a fixed 1 for the middle piece, so a different height means
// changing that number too.
constexpr int kStackHeight = 3;
constexpr Vec2 kTriggerSize{0.6f, 0.6f};

// The picture's name is used twice, for the node and for the path: "tub_Ice" is loaded from
// Images/Milktea/tub_Ice.
Sprite& Draw(kit::NodeArg parent, const std::string& picture, Vec2 at = {0, 0}) {
    return props::AddSprite(parent, picture, at, "Images/Milktea/" + picture);
}

// A part of the prop that is greyed with it.
Node& DrawPart(MilkteaProp& prop, kit::NodeArg parent, const std::string& picture, Vec2 at = {0, 0}) {
    Sprite& part = Draw(parent, picture, at);
    prop.m_SpriteRenderers.push_back(part);
    return part.GetNode();
}

// The touch area is chosen for each prop, while the trigger is the same 0.6 by 0.6 for those built
// here.
template <class Prop>
Prop& NewProp(kit::NodeArg parent, const std::string& name, Vec2 at, Vec2 touchSize) {
    auto& prop = parent->AddChild(name, Center(at)).Add<Prop>();
    props::BuildProp(prop, touchSize, kTriggerSize);
    return prop;
}

// A tub with a scoop lying in it, and the same scoop full in the hand.
void FillTray(MilkteaTray& tray, const std::string& contents) {
    // Moved to the front of the child list so that the tub lies behind the resting ladle, whose
    // parent m_SpoonTray is already a child of the tray.
    DrawPart(tray, tray, "tub_" + contents).SetAsFirstSibling();
    DrawPart(tray, tray.m_SpoonTray, "ladle_resting");
    // Added with Draw rather than DrawPart, which keeps the carried ladle out of the parts that
    // are greyed.
    Draw(tray.m_Spoon, "ladle_" + contents);
}

// Spreads three copies around the prop's middle. For i = 0, 1, 2 the offsets are -1, 0 and 1 gaps
// and the turns 1, 0 and -1 fans, so straws with a gap of 0.18 and a fan of 3 stand at -0.18, 0
// and 0.18, turned by 3, 0 and -3.
void FillStack(MilkteaStack& stack, const std::string& piece, Vec2 gap, float fan) {
    for (int i = 0; i < kStackHeight; ++i) {
        Node& node = DrawPart(stack, stack, piece, gap * (i - 1.0f));
        node.SetRotation(fan * (1 - i));
        // Inserting at the front reverses the order: the piece added last comes first in m_Pieces
        // and is the one that becomes m_IdleState.
        stack.m_Pieces.insert(stack.m_Pieces.begin(), node);
    }
    stack.m_IdleState = stack.m_Pieces.front();
    Draw(stack.m_Spoon, piece).GetNode().SetScale(1.25f);
}

MilkteaObject& BuildCup(Node& counter) {
    auto& cup = counter.AddChild("Cup", Center(0, -1.66f)).Add<MilkteaObject>();
    cup.m_Anim = kit::Skeleton(cup, "Drink", Center(), kMilkteaCupRig, "idle_cup");
    // The bottles that it draws pass before the other props.
    cup.m_Anim->sortingOrder = 1;
    cup.m_PourSound = cup.GetNode().Add<AudioSource>();
    // The zone is a child of the cup, so its 2 counts from the cup's -1.66 and puts it at 0.34 on
    // the counter.
    cup.m_InteractArea = props::AddTrigger(cup, "DropZone", {0, 2}, {1, 2.2f}, MilkteaProp::kDropZoneTag);
    Sprite& target = Draw(cup.m_InteractArea, "drop_here", {0, 0.6f});
    target.sortingOrder = 2;
    return cup;
}

// It lies on the counter, so that whatever is carried passes over it.
void BuildGuide(MakeMilkTeaController& making) {
    CanvasGroup& guide = kit::FadeGroup(making, "Guide", Center(0, -2.16f).Size(5.8f, 0.52f));
    kit::Panel(guide, "Plate", Stretch(), kit::Art::Toned("pill", kit::Tone::Plain));
    making.m_SelectionGuideCanvasGroup = guide;
    making.m_Layout = guide.GetNode();
    making.m_SelectionGuideText =
        kit::Label(guide, "Text", Center().Size(5.4f, 0.44f), "", kit::kBody.Size(26).OneLine());
}

// m_MilkteaObject must be set before this runs, since the step keeps its own reference to the cup.
// The hand starts hidden, and Guide shows it when a step is to be taught.
template <class Step>
Step& NewStep(MakeMilkTeaController& making, const std::string& name) {
    auto& step = making.GetNode().AddChild(name).Add<Step>();
    step.m_MilkTeaObject = making.m_MilkteaObject;
    step.m_TutAnim = kit::Hand(step, "Hand", Center());
    step.m_TutAnim->sortingOrder = kHandOrder;
    step.m_TutHand = kit::Hidden(step.m_TutAnim->GetNode());
    return step;
}

// The bobas in one row and the jellies in the next.
void BuildToppings(MilkteaPutToppingController& step) {
    for (int index = 1; index <= 6; ++index) {
        const auto topping = static_cast<MilkTea_Topping>(index);
        // Indexes 1, 2, 3 fall in columns -2.34, -0.8 and 0.74, and 4, 5, 6 in the same three
        // again. The row depends on the kind alone, so trays would overlap if one kind had two
        // indexes that are three apart.
        const Vec2 at{-2.34f + 1.54f * ((index - 1) % 3), MilkteaUtils::MilkTea_IsJelly(topping) ? -4.56f : -3.2f};
        auto& tray = NewProp<MilkteaToppingTray>(step, EnumName(topping), at, {1.5f, 1.3f});
        // Counting from 1 leaves 0 free to mean "no tray" when the tutorial looks for its target.
        tray.m_Index = index;
        tray.toppingType = topping;
        FillTray(tray, EnumName(topping));
        step.m_ToppingTrays.push_back(tray);
    }
}

// A bottle is two rigs with the same tea skin, one standing on the counter and one in the hand.
// Only the standing one is kept, in m_IdleAnim.
void BuildTea(MilkteaPourTeaController& step, MilkTea_TeaWater tea, Vec2 at) {
    auto& bottle = NewProp<MilkteaTeaBottle>(step, std::string(EnumName(tea)) + "Tea", at, {1, 2.5f});
    const auto draw = [tea](Node& parent, const char* animation) -> Rig& {
        Rig& rig = kit::Skeleton(parent, "Bottle", Center(), "Animation/Milktea/Tea_Bottle", animation);
        rig.SetSkin(MilkteaUtils::GetMilktea_BottleSkin(tea));
        return rig;
    };
    bottle.m_Index = static_cast<int>(tea);
    bottle.teaType = tea;
    bottle.m_IdleAnim = draw(*bottle.m_IdleState, "idle");
    draw(*bottle.m_Spoon, "carried");
    step.m_TeaBottle.push_back(bottle);
}

void BuildSteps(MakeMilkTeaController& making) {
    making.m_PutToppingController = NewStep<MilkteaPutToppingController>(making, "ToppingStep");
    BuildToppings(*making.m_PutToppingController);

    making.m_PourTeaController = NewStep<MilkteaPourTeaController>(making, "TeaStep");
    BuildTea(*making.m_PourTeaController, MilkTea_TeaWater::Green, {-2.64f, -0.4f});
    BuildTea(*making.m_PourTeaController, MilkTea_TeaWater::Orange, {-1.62f, -0.4f});

    auto& milk = *(making.m_PourMilkController = NewStep<MilkteaPourMilkController>(making, "MilkStep"));
    milk.m_MilkBottle = props::BuildMilkBottle(milk, "Milk", {1.64f, -0.52f});
    milk.m_MilkBottle->GetNode().SetScale(0.8f);

    auto& ice = *(making.m_PutIceController = NewStep<MilkteaPutIceCubeController>(making, "IceStep"));
    ice.m_IceCubeBowl = NewProp<MilkteaIceCubeTray>(ice, "Ice", {2.34f, -4.56f}, {1.5f, 1.3f});
    FillTray(*ice.m_IceCubeBowl, "Ice");

    auto& lid = *(making.m_PutLidController = NewStep<MilkteaPutLidController>(making, "LidStep"));
    lid.m_LidHolder = NewProp<MilkteaLidHolder>(lid, "Lids", {2.34f, -3.2f}, {1.5f, 1.3f});
    // The plate is added before the lids so that they lie on it; the jar further down is added
    // after the straws so that it covers their lower ends.
    DrawPart(*lid.m_LidHolder, lid.m_LidHolder, "lid_plate");
    FillStack(*lid.m_LidHolder, "spare_lid", {0, 0.2f}, 0);

    auto& straw = *(making.m_PutStrawController = NewStep<MilkteaPutStrawController>(making, "StrawStep"));
    straw.m_StrawHolder = NewProp<MilkteaStrawHole>(straw, "Straws", {2.7f, -0.5f}, {0.9f, 2.3f});
    FillStack(*straw.m_StrawHolder, "spare_straw", {0.18f, 0}, 3);
    DrawPart(*straw.m_StrawHolder, straw.m_StrawHolder, "straw_jar");
}

}  // namespace

MakeMilkTeaController& BuildMilkteaCounter(Node& parent) {
    Node& counter = parent.AddChild("Counter");
    auto& making = counter.Add<MakeMilkTeaController>();
    Draw(counter, "counter");
    making.m_MilkteaObject = BuildCup(counter);
    BuildGuide(making);
    BuildSteps(making);
    // Has to run after BuildSteps, because it reaches only the props that are already under the
    // counter.
    for (const MilkteaProp* prop : counter.GetAllInChildren<MilkteaProp>(true))
        for (Graphic* look : prop->m_Spoon->GetAllInChildren<Graphic>(true)) look->sortingOrder = kCarriedOrder;
    return making;
}

}  // namespace scoop
