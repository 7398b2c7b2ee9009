/*
 * Builds the node trees of a serving game and stores the parts that the controllers animate or
 * rewrite in their public fields. Buttons are bound straight to controller methods, while the
 * texts that change start empty or at zero and are filled during play. The builders have to run
 * before ServingGameController::WireScreens, which reads the resting places of the texts made
 * here. The start panel and the result screen return a node to which a mode can add its own
 * content.
 */
#include "modes/serving/serving_views.hpp"

#include "modes/serving/serving_customer.hpp"
#include "modes/serving/serving_done_controller.hpp"
#include "modes/serving/serving_game_controller.hpp"
#include "modes/serving/serving_panels.hpp"
#include "shell/kit/kit.hpp"

namespace scoop::serving {
namespace {

using kit::Tone;

constexpr char kServedIcon[] = "Images/Rewards/served_customer";
// Beyond the edge of the widest screen.
constexpr float kOffStage = 680;

// The button is made without a text, and its own label becomes the upper line. Moving that label
// up to y 28 makes room for the amount at y -16, with the advertisement icon to the left of both.
void BuildDoubleButton(ServingDoneController& done, Node& layout) {
    Button& button = kit::TextButton(layout, "DoubleButton", Center(0, -318).Size(400, 116), "",
                                     {done, &ServingDoneController::OnClickClaimBonusReward}, Tone::Sky);
    done.buttonClaimBonus = button;
    done.txtClaimX2 = kit::LabelOf(button);
    done.txtClaimX2->GetNode().Place(Center(40, 28).Size(270, 44));
    done.txtClaimX2->style.size = 32;
    kit::Icon(button, "Ad", Left(64, 6).Size(80), "ad");
    const kit::LabelParts amount =
        kit::IconLabel(button, "Amount", Center(40, -16).Size(270, 44), "gold", "0", kit::kAmount.Size(26));
    done.bonusCurrencyHolder = amount.node;
    done.txtBonusReward = amount.label;
    done.goldInBonusReward = amount.icon->GetNode();
}

}  // namespace

// The customer must already have its parent and its placement, since both markers are derived from
// them. A customer standing at x 0 gets its entrance at -680 and its exit at 680, both at its own
// height.
void BuildCustomer(ServingCustomer& customer, float scale) {
    Node& node = customer.GetNode();
    const Placement standing = node.GetPlacement();
    customer.customerStartPosition = kit::Marker(*node.Parent(), "Entrance", standing.Shift(-kOffStage, 0));
    customer.customerExitPosition = kit::Marker(*node.Parent(), "Exit", standing.Shift(kOffStage, 0));
    customer.skeletonGraphic =
        kit::Skeleton(node, "Figure", Center(), "Animation/Customer/Customer_Rig", "idle", scale);
}

void BuildTimer(ServingCustomer& customer, kit::NodeArg parent, const Placement& placement) {
    CanvasGroup& timer = kit::FadeGroup(parent, "Timer", placement.SizeOr(Vec2(104)));
    // The size is read back from the node, so the parts scale with whatever the caller chose; only
    // the width counts, which expects a square. The default of 104 insets the face by 10.4 on each
    // side, leaving the ring visible around it.
    const float side = timer.GetNode().Size().x;
    // Invisible, though active, until something raises the alpha.
    timer.alpha = 0;
    kit::Panel(timer, "Face", Stretch(side * 0.1f), "circle", kit::kCream);
    customer.imgTimer = kit::ProgressRing(timer, "Ring", Center().Size(side), Color::Hex(0x4fd0a0));
    kit::Icon(timer, "Icon", Center(0, 1).Size(side * 0.44f), "timer");
    customer.timerHolder = timer;
}

// The quit button only opens the confirmation. The counter stays empty until ResetSession writes
// it, for example as 0/5.
void BuildTopBar(ServingGameController& game, kit::NodeArg parent) {
    kit::RoundButton(parent, "QuitButton", TopLeft(58, 56), "glyph_home", {game, &ServingGameController::TryStopGame});
    game.txtServedCustomer = kit::Pill(parent, "Served", TopRight(96, 54).Size(156, 56), "", kServedIcon).label;
}

// The marker for new products and the holder share a parent, which lets PlaceProduct copy the
// local position from one to the other. The sparkle hangs from the holder, so it moves and hides
// with it.
void BuildProductHolder(ServingGameController& game, kit::NodeArg parent, const Placement& created,
                        const Placement& finished) {
    game.productCreatedRectTransform = kit::Marker(parent, "ProductCreated", created);
    game.productFinishedRectTransform = kit::Marker(parent, "ProductFinished", finished);
    game.productHolder = kit::Hidden(kit::Group(parent, "Product", created));
    // The burst shines over the counter for the moment that the finished product is shown.
    game.sparkleEffect =
        kit::Overlay(kit::Skeleton(game.productHolder, "Sparkle", Center(), "Animation/Serving/Sparkle"));
}

// The placements given here become the resting places to which the texts rise. Both texts start
// hidden, and PutBelow switches them on.
void BuildAnnouncements(ServingGameController& game, kit::NodeArg parent, const Placement& info,
                        const Placement& result) {
    const TextStyle big = kit::kAmount.Size(104).Outlined(9, kit::kPlum);
    game.txtInfo = kit::Hidden(kit::Label(parent, "Info", info.SizeOr({600, 160}), "", big));
    game.txtResult = kit::Hidden(
        kit::Label(parent, "Result", result.SizeOr({600, 150}), "", kit::kTitle.Size(58).Outlined(7, kit::kPlum)));
}

// Returns an empty band in the upper part of the frame for the mode's own content. Unlike the
// confirmation and the result screen, this panel is not switched off after building.
Node& BuildStartPanel(ServingStartPanel& panel, const kit::Caption& title) {
    // Light, so that the shop shows.
    kit::Dim(panel).color = kit::kPlum.WithAlpha(0.35f);
    Node& body = kit::Frame(panel, Center(0, -30).Size(560, 690), title).body;
    kit::WithBackKey(kit::RoundButton(body, "HomeButton", BottomLeft(50, 54).Size(96), "glyph_home",
                                      {panel, &ServingStartPanel::OnClickHome}));
    kit::Shiny(kit::TextButton(body, "StartButton", BottomRight(180, 54).Size(340, 104),
                               kit::Loc("PartTimeJob/start_shift", "Start"),
                               {panel, &ServingStartPanel::OnClickStartGame}));
    return kit::Group(body, "Room", TopBand(440));
}

void BuildConfirmPanel(ServingConfirmPanel& panel) {
    kit::Dim(panel);
    const kit::FrameParts frame =
        kit::Frame(panel, Center().Size(560, 400), kit::Loc("PartTimeJob/quit_title", "Leave work?"));
    panel.rectTransform = frame.panel.GetNode();
    // The marker is a child of the panel and not of the frame, because the frame is what moves to
    // it.
    panel.showMRECBannerPosition = kit::Marker(panel, "BesideAd", Center(0, 220));
    kit::Label(frame.body, "Message", TopBand(160),
               kit::Loc("PartTimeJob/quit_message", "If you leave now, this shift will not be paid."));
    kit::TextButton(frame.body, "LeaveButton", Bottom(50, -124).Size(228, 92),
                    kit::Loc("PartTimeJob/quit_leave", "Leave"), {panel, &ServingConfirmPanel::OnClickHome},
                    Tone::Berry);
    // The back key goes to this button, so pressing it resumes the play instead of giving it up.
    kit::WithBackKey(kit::TextButton(frame.body, "StayButton", Bottom(50, 124).Size(228, 92),
                                     kit::Loc("PartTimeJob/quit_stay", "Stay"), {panel, &ServingConfirmPanel::Hide}));
    panel.SetActive(false);
}

// Returns the card, its icon and its count separately, so that the result screen can animate each
// one. A placement without a size gets 190 by 130.
BadgeParts ServedBadge(kit::NodeArg parent, const std::string& name, const Placement& placement, Tone tone) {
    Node& card = kit::Card(parent, name, placement.SizeOr({190, 130}), tone).GetNode();
    return {card, kit::Icon(card, "Icon", Left(60, 4).Size(88), kServedIcon).GetNode(),
            kit::Label(card, "Count", Right(48, 4).Size(70, 80), "0", kit::kTitle.Size(56).OneLine())};
}

// These buttons sit below the frame: it is centred at -80 and 680 high, so it ends at -420, while
// the home button, 92 high around -480, begins at -434.
void BuildResultExits(ServingDoneController& done, kit::NodeArg layout) {
    kit::RoundButton(layout, "HomeButton", Center(-190, -480).Size(92), "glyph_home",
                     {done, &ServingDoneController::OnClickHome});
    kit::IconTextButton(layout, "TryAgainButton", Center(66, -480).Size(340, 88), "glyph_refresh",
                        kit::Loc("PartTimeJob/try_again", "Try again"), {done, &ServingDoneController::OnClickTryAgain},
                        Tone::Lilac);
}

Node& BuildResultScreen(ServingDoneController& done) {
    kit::Dim(done);
    Node& layout = kit::Group(done, "Success");
    done.victoryAnimation = kit::Skeleton(layout, "Victory", Center(0, 390), "Animation/Serving/Victory");
    kit::Panel(layout, "Frame", Center(0, -80).Size(560, 680), "frame");
    done.txtSuccess = kit::Ribbon(layout, "Ribbon", Center(0, 246), kit::Loc("Common/success", "Success!"));
    const BadgeParts served = ServedBadge(layout, "Normal", Center(0, 116), Tone::Sky);
    done.normalCusomerHolder = served.node;
    done.normalCustomerIcon = served.icon;
    done.txtNormalCustomer = served.count;

    kit::Well(layout, "Well", Center(0, -54).Size(460, 164));
    done.txtReward = kit::Label(layout, "Caption", Center(0, -4).Size(420, 44), kit::Loc("Common/rewards", "Rewards"));
    const kit::LabelParts gold =
        kit::IconLabel(layout, "Gold", Center(0, -76).Size(420, 90), "gold_pile", "0", kit::kAmount.Size(60));
    done.txtNormalReward = gold.label;
    // One icon fills both fields, so moving or scaling it through one also affects the other.
    done.normalRewardTransform = done.goldInNormalReward = gold.icon->GetNode();
    done.goldFlyPos = kit::Marker(layout, "BonusFly", Center(150, -70));

    done.buttonClaimNormal =
        kit::TextButton(layout, "ClaimButton", Center(0, -200).Size(320, 92), kit::Loc("Common/claim", "Claim"),
                        {done, &ServingDoneController::OnClickClaimNormalReward});
    BuildDoubleButton(done, layout);
    BuildResultExits(done, layout);
    // Tied to enabling, so the burst comes again on a later showing without a call from the
    // controller.
    kit::ConfettiBurst(layout, "Confetti", Center(0, 380), kit::Fire::OnEnable);
    // Stays hidden until the controller shows the result of a finished play.
    done.SetActive(false);
    return layout;
}

}  // namespace scoop::serving
