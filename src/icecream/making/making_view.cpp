/*
 * Builds the node tree of a making screen and hands the pieces to the controller's fields, which
 * its methods then show, move and fill. BuildTable lays out the table with the markers that
 * MoveTable and PlaceTable can read. BuildControls adds what stands in front: the pour, the
 * progress bar, the bottom panel and, when there is a request, its card and overlay. Pieces that
 * wait for their moment, such as the pour and Done, are built hidden. The other shared functions
 * are parts for a kind's own view.
 */
#include "icecream/making/making_view.hpp"

#include "icecream/making/pour_topping_controller.hpp"
#include "icecream/making/progress_steps.hpp"
#include "icecream/request/request_views.hpp"
#include "shell/items/material_lists.hpp"

namespace scoop::making {
namespace {

constexpr float kTrayHeight = 206;
// The height of Done's centre: 206 + 44 = 250. The button is 84 high, so it spans 208 to 292, just
// clear of the tray and inside the panel's 294.
constexpr float kGuideRow = kTrayHeight + 44;
constexpr float kPouringScale = 0.85f;

void BuildProgressBar(MakingController& controller) {
    constexpr int kStages = 6;
    constexpr float kPitch = 56;
    // With a request the bar moves to the right, leaving the top left corner to the card.
    const Placement place = controller.HasRequest() ? TopRight(186, 150) : Top(150);
    Node& root =
        kit::Panel(controller, "Progress", place.Size(356, 66), kit::Art::Toned("pill", kit::Tone::Plain)).GetNode();
    kit::Fill(root, "Line", Center().Size(kPitch * (kStages - 1), 6), kit::kPink);

    auto& bar = root.Add<MakeIceCreamProgressStep>();
    bar.m_Normal = MakingArt("stage_done");
    bar.m_Doing = MakingArt("stage_doing");
    bar.m_Waiting = MakingArt("stage_waiting");
    for (int i = 0; i < kStages; ++i) {
        // Centres the row: x runs from -140 for the first mark to 140 for the last, the two ends
        // of the 280 long line.
        const float x = kPitch * (static_cast<float>(i) - (kStages - 1) / 2.0f);
        // SetSteps counts through this list, so the marks have to be added from left to right.
        bar.m_ListStep.emplace_back(kit::Icon(root, "Stage", Center(x, 0).Size(64), bar.m_Waiting));
    }
    controller.m_ProgressBar = bar;
}

void BuildBottomPanel(MakingController& controller) {
    static_assert(kBottomPanelHeight == kGuideRow + 44);
    CanvasGroup& group = kit::FadeGroup(controller, "BottomPanel", BottomBand(kBottomPanelHeight));
    controller.m_BottomGroup = group;
    controller.m_BottomGroupAnimUI = kit::Appear(group, AnimType::MoveUp);
    // The tray reaches below the screen, so that it may overshoot as it slides in.
    controller.m_ListTray = kit::Panel(group, "Tray", BottomBand(kTrayHeight + 90, -90), "tray").GetNode();
    // Both lists take the same band, so showing one calls for the other to be hidden.
    const Placement list = BottomBand(kMaterialListHeight, 4);
    controller.m_DecorItemAdapter = BuildIngredientList(group.GetNode(), "Items", list);
    controller.m_SiroItemAdapter = BuildSiroList(group.GetNode(), "Bottles", list);

    // The guide stands on the tray as the button does, and reaches under the button, so that on a wide screen no strip
    // of the kitchen shows between them. Its words keep to the part that shows.
    constexpr float kDoneWidth = 188, kDoneIn = 10, kGuideLeft = 12, kUnder = kDoneWidth / 2;
    // 10 + 188 - 94 = 104, which puts the guide's right end under the middle of Done.
    constexpr float kGuideRight = kDoneIn + kDoneWidth - kUnder;
    // The negative width is an inset from the full width of the band: the guide is 116 narrower
    // and moves 46 to the left, which leaves 12 free on the left and 104 on the right.
    const Placement guideRow =
        BottomBand(60, kTrayHeight).Shift((kGuideLeft - kGuideRight) / 2, 0).Size(-(kGuideLeft + kGuideRight), 60);
    CanvasGroup& guide = kit::FadeGroup(group, "Guide", guideRow);
    controller.m_SelectionGuideCanvasGroup = guide;
    controller.m_SelectionGuideText = kit::Pill(guide, "Pill", Stretch(), "", {}, kit::Tone::Lilac).label;
    Node& words = controller.m_SelectionGuideText->GetNode();
    // Ends the words 94 earlier, 198 from the right edge, where Done begins.
    words.SetOffsets(words.OffsetMin(), words.OffsetMax() - Vec2(kUnder, 0));

    // Added after the guide, so that it lies over the guide's end. It stays hidden until
    // ShowDoneWithHand.
    Button& done = kit::TextButton(group, "Done", BottomRight(kDoneIn + kDoneWidth / 2, kGuideRow).Size(kDoneWidth, 84),
                                   kit::Loc("Gameplay/done", "Done"), {controller, &MakingController::OnClickBtnDone});
    controller.m_DoneBtn = kit::Hidden(kit::Shiny(done)).GetNode();
    controller.m_FirstDoneHand =
        kit::Hidden(kit::HandFromAbove(group, "DoneHand", BottomRight(kDoneIn + 60, kGuideRow + 40))).GetNode();
    controller.m_IngredientTutHand = kit::Hidden(kit::Hand(group, "ListHand", Center())).GetNode();
}

void BuildRequest(MakingController& controller) {
    controller.m_RecommendOBJ = BuildRequestCard(controller, "RequestCard", TopLeft(138, 174));
    kit::MakeButton(controller.m_RecommendOBJ, {controller, &MakingController::OnClickShowRecommendIceCream});

    CanvasGroup& overlay = kit::Hidden(kit::FadeGroup(controller, "RequestOverlay"));
    controller.m_RecommendCanvasGroup = overlay;
    const kit::Handler close(controller, &MakingController::OnClickHideRecommendIceCream);
    // A tap on the dimmed screen closes the overlay just as the close button does.
    kit::MakeTappable(kit::Dim(overlay), close);
    Node& zoom = kit::Group(overlay, "Zoom", Center());
    // Enlarges the panel alone; the close button hangs on the overlay and keeps its size.
    zoom.SetScale(1.7f);
    controller.m_RecommendIceCream = BuildRequestPanel(zoom, "RequestPanel", Center());
    kit::CloseButton(overlay, Center(226, 278), close);
}

// Carries the bottle's picture on the rig's bone, turned toward its cap.
class BottleRider : public Component {
public:
    explicit BottleRider(Ref<Rig> rig) : m_Rig(std::move(rig)) {}

    void LateUpdate() override {
        const Vec2 middle = m_Rig->BonePosition("bottle");
        const Vec2 up = m_Rig->BonePosition("cap") - middle;
        GetNode().SetPosition(middle);
        // The angle is 0 with the cap straight above the middle; a cap directly to the right gives
        // atan2(-1, 0), which is -90 degrees.
        GetNode().SetRotation(Degrees(std::atan2(-up.x, up.y)));
    }

private:
    Ref<Rig> m_Rig;
};

void BuildPourBar(Node& root, PourToppingController& pour) {
    Node& frame = kit::Panel(root, "BarFrame", Top(322).Size(520, 60), MakingArt("gauge")).GetNode();
    pour.m_Bar = kit::Group(frame, "Bar", Center().Size(500, 40));
    // The pivot on the left edge lets SetSpan use x as the zone's start and the width as its
    // length. The 100 here only lasts until Setup.
    const Placement zone = Left().Size(100, 40).Pivot(0, 0.5f);
    pour.m_NormalRect = kit::Panel(pour.m_Bar, "Normal", zone, MakingArt("zone"), kit::kButter).GetNode();
    pour.m_GoalRect = kit::Panel(pour.m_Bar, "Goal", zone, MakingArt("zone"), Color::Hex(0x5fd3a8)).GetNode();
    // Star and bonus hang on the goal zone, so they travel with it when Setup moves it.
    kit::Icon(pour.m_GoalRect, "Star", Center().Size(34), "star_on");
    pour.m_PerfectGoldText =
        kit::IconLabel(pour.m_GoalRect, "Bonus", Top(-36), "gold", "", kit::kAmount.Size(30)).label;
    pour.m_Arrow = kit::Piece(pour.m_Bar, "Arrow", Left(), MakingArt("gauge_arrow")).GetNode();
}

void BuildPour(MakingController& controller) {
    Node& root = kit::Hidden(kit::Touchable(controller, "Pour"));
    auto& pour = root.Add<PourToppingController>();
    controller.m_PourToppingController = pour;

    // First among the children, so that its dim lies behind the bottle and the bar.
    pour.m_FocusProgress = kit::Hidden(kit::Group(root, "Focus"));
    kit::Fill(pour.m_FocusProgress, "Dim", Stretch(), kit::kPlum.WithAlpha(0.6f));
    kit::Bubble(pour.m_FocusProgress, "Advice", Center(0, -150).Size(480, 130),
                kit::Loc("Gameplay/pour_topping_focus", "Let go in the green zone for a bonus!"), kit::Tail::None);

    constexpr float kBottleHeight = 80;
    pour.minPos = kit::Marker(root, "MinPos", Center(-110, kBottleHeight));
    pour.maxPos = kit::Marker(root, "MaxPos", Center(110, kBottleHeight));
    Node& bottle = kit::Group(root, "Bottle", Center(0, kBottleHeight).Size(200, 240));
    pour.m_ToppingAnimationTransform = bottle;
    pour.m_ParticlePlacement = kit::Group(bottle, "Flow", Center(0, -50));
    pour.m_ToppingAnimation = kit::Skeleton(bottle, "Shake", Center(), "Animation/IceCream/Topping_Bottle");
    pour.m_ToppingBottle = kit::Icon(bottle, "Picture", Center().Size(220));
    // SetTopping swaps only this picture; the rider makes it follow the skeleton's motion.
    pour.m_ToppingBottle->GetNode().Add<BottleRider>(pour.m_ToppingAnimation);

    BuildPourBar(root, pour);

    pour.m_Tut = kit::Group(root, "Hint");
    kit::Hand(pour.m_Tut, "Hand", Center(0, kBottleHeight - 40), "swipe");
    kit::Pill(pour.m_Tut, "Pill", Bottom(48).Size(500, 56),
              kit::Loc("Gameplay/pour_topping_guide", "Shake the bottle left and right"), {}, kit::Tone::Lilac);
}

}  // namespace

Picture MakingArt(const std::string& name) { return Picture::Load("Images/IceCream/Making/" + name); }

Node& KitchenWall(kit::NodeArg parent, const std::string& name) {
    Node& wall = kit::Panel(parent, name, Stretch(), MakingArt("kitchen_tiles")).GetNode();
    kit::Piece(wall, "Shelves", Top(), MakingArt("kitchen_shelves"));
    return wall;
}

Node& KitchenCounter(kit::NodeArg parent, const std::string& name, Node& screen) {
    Node& counter = kit::Piece(parent, name, Center(), MakingArt("kitchen_counter")).GetNode();
    // Hangs on the screen and not on the counter, so it stays half the design height below the
    // centre when the counter moves.
    Node& front = kit::Marker(screen, name + "Front", Center(0, -kDesignSize.y / 2));
    Node& cabinets = kit::Group(counter, "Cabinets", Center());
    cabinets.Add<Follower>(front);
    kit::Piece(cabinets, "Front", Center(), MakingArt("kitchen_cabinets"));
    return counter;
}

Node& TableMarker(MakingController& controller, const std::string& name, float height) {
    return kit::Marker(controller, name, Center(0, height));
}

void BuildTable(kit::NodeArg parent, MakingController& controller) {
    controller.m_Table = kit::Group(parent, "Table", Center());
    controller.m_TableImg = kit::Panel(controller.m_Table, "Top", Center().Size(900, 760).Pivot(0.5f, 1), {});
    controller.m_IceCreamContainer = kit::Group(controller.m_Table, "IceCream", Center(0, -kStandingDepth));
    // This marker and the next have the same height, so going from one to the other leaves the
    // table where it is.
    controller.m_DecoPos = TableMarker(controller, "DecoPos", -110);
    controller.m_ToppingPos = TableMarker(controller, "ToppingPos", -110);
    // Lower, and the ice cream a little smaller, so that it stands whole between the bottle and the hint below it on
    // the smallest screen.
    controller.m_PourToppingPos = TableMarker(controller, "PourToppingPos", -335);
    // MoveTable and PlaceTable give this scale to the container alone. Its distance from the back
    // edge is not scaled, so the ice cream stands 335 + 130 = 465 below the centre.
    controller.m_PourToppingPos->SetScale(kPouringScale);
}

Node& BuildPreview(MakingController& controller) {
    Node& preview = kit::Icon(controller, "Preview", TopRight(92, 280).Size(164), MakingArt("preview")).GetNode();
    kit::Appear(preview);
    controller.m_DemoSiroAndTopping = kit::Hidden(preview);
    Node& sample = kit::Group(preview, "Sample", Center());
    sample.SetScale(0.6f);
    // At the sample's scale of 0.6 the cream is 120 wide, within the 164 of the round picture.
    controller.m_DemoCream = kit::Icon(sample, "Cream", Center().Size(200));
    controller.m_DemoToppingContainer = kit::Group(sample, "Topping", Center(0, 24));
    return sample;
}

void BuildControls(MakingController& controller) {
    // The order of these calls is the stacking order: the bottom panel lies over the pour, and the
    // request's overlay over both.
    BuildPour(controller);
    BuildProgressBar(controller);
    BuildBottomPanel(controller);
    if (controller.HasRequest()) BuildRequest(controller);
}

Node& Hint(kit::NodeArg parent, const std::string& name, const std::string& term, const std::string& english) {
    const kit::Caption caption = kit::Loc("Gameplay/" + term, english);
    return kit::Pill(parent, name, Top(278).Size(520, 52), caption, {}, kit::Tone::Lilac).node;
}

Image& StepBar(kit::NodeArg parent, const std::string& name) {
    // Fits under the progress bar of a view with a request: that one ends at 150 + 33 = 183, this
    // one begins at 216 - 18 = 198, and both are centred 186 from the right.
    return kit::ProgressBar(parent, name, TopRight(186, 216).Size(340, 36));
}

}  // namespace scoop::making
