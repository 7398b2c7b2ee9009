/*
 * Builds the node trees of the end popups and fills the references that their logic writes to
 * later. A builder makes the root and its fading background first, then the shared summary with
 * photo, bar and claims, and last the figures in the column that the summary returns. The labels
 * stay at placeholders until ShowReward and the sweeping arrow write to them. Two registered
 * templates tie the finished popups to the paths that their getInstance asks for.
 */
#include "live/ending/end_live_view.hpp"

#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/ending/popup_end_live_ice_cream.hpp"
#include "live/ending/popup_end_live_supermarket.hpp"
#include "live/session/live_view.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

MissionEndGoldMultiplier& BuildMultiplier(Node& parent, const Placement& placement) {
    // Where the bands of the picture meet.
    constexpr float kEdges[] = {0, 96, 170, 236, 304, 370, 444, 540};
    Node& bar = kit::Panel(parent, "Multiplier", placement.Size(540, 76), "Images/Live/multiplier_bar").GetNode();
    auto& multiplier = bar.Add<MissionEndGoldMultiplier>();
    for (int band = 0; band < 7; ++band) {
        // Gives 2, 3, 4, 5, 4, 3, 2 for bands 0 to 6. MissionEndGoldMultiplier::ReadArrow uses the
        // same formula, so a change here must be made there too, or the bar would promise another
        // multiplier than it pays.
        const int factor = 5 - std::abs(band - 3);
        // Centred between the band's edges: band 3 gets (236 + 304) / 2 = 270, the middle of the
        // 540 wide bar.
        kit::Label(bar, "Band", Left((kEdges[band] + kEdges[band + 1]) / 2, 2), "x" + std::to_string(factor),
                   kit::kOutlined.Size(factor == 5 ? 34 : 28));
        // Only the six inner edges, 96 to 444, need a marker. The array is filled from left to
        // right, edge 1 into slot 0.
        if (band > 0) multiplier.milestones[band - 1] = kit::Marker(bar, "Milestone", Left(kEdges[band]));
    }
    // The markers and the arrow all use Left on the bar, because the arrow's x is compared
    // directly with that of the milestones. The sweep from 24 to 516 stays inside the outer bands.
    multiplier.startPos = kit::Marker(bar, "Start", Left(24, -44));
    multiplier.endPos = kit::Marker(bar, "End", Left(516, -44));
    multiplier.arrowOBJ = kit::Icon(bar, "Arrow", Left(24, -44), "Images/Live/multiplier_arrow").GetNode();
    return multiplier;
}

void BuildPhoto(EndLivePopup& popup, Node& parent, const Placement& placement) {
    Node& card = kit::Panel(parent, "Photo", placement.Size(352, 512), "Images/Live/photo_frame").GetNode();
    card.SetRotation(3);
    // Empty until ShowReward puts the screenshot in. Like the sign and the tape it is a child of
    // the card, and so shares its tilt.
    popup.m_Screenshoot = kit::Panel(card, "Picture", Center(0, 14).Size(304, 437), {});
    BuildLiveSign(card, TopLeft(100, 56));
    kit::Icon(card, "Tape", Top(4), "Images/Live/tape");
    kit::Appear(card);
}

Text& BuildFigure(Node& column, const std::string& name, const kit::Art& icon, const kit::Caption& caption) {
    Image& card = kit::Card(column, name, Center().Size(196, 146));
    kit::Icon(card, "Icon", Top(22).Size(72), icon);
    kit::Label(card, "Caption", Bottom(32).Size(176, 28), caption, kit::kSmall.Size(20).OneLine());
    // The new card is already among the children, so three cards in an otherwise empty column get
    // 0.15, 0.3 and 0.45 and appear one after another.
    kit::Appear(card, AnimType::Scale, 0.15f * column.ChildCount());
    return kit::Label(card, "Value", Center(0, -6).Size(176, 44), {}, kit::kHeading.Size(34).OneLine());
}

// Gives the column of figures beside the photo.
Node& BuildSummary(EndLivePopup& popup) {
    Node& root = popup.GetNode();
    kit::Rays(root, Center(0, 110).Size(900), kWhite.WithAlpha(0.7f));
    kit::ConfettiRain(root, "Confetti");
    kit::Ribbon(root, "Title", Center(0, 418).Size(460, 100), kit::Loc("Gameplay/live_ended", "Great live!"));
    BuildPhoto(popup, root, Center(-112, 96));
    popup.m_GoldMultiplierManager = BuildMultiplier(root, Center(0, -226));
    // The bar's label is the text of the multiplied claim button, so the bar has to exist before
    // the buttons are built.
    popup.m_GoldMultiplierManager->m_MultipliedText = BuildClaimButtons(popup, root);
    return kit::Column(root, "Figures", Center(192, 96).Size(196, 512), 24);
}

void BuildFollowers(EndLivePopup& popup, Node& figures) {
    // ShowReward writes to this label without a check, so a popup of any shape has to provide one.
    popup.m_FollowerGainTxt =
        BuildFigure(figures, "Followers", "followers", kit::Loc("Gameplay/new_followers", "New followers"));
}

// The path must equal the one in the popup's getInstance. The concrete class is added here, while
// the builder only needs its base.
const RegisterTemplate kIceCream("Prefabs/UI/Popup/PopupEndLiveIceCream",
                                 [](Node& root) { BuildIceCreamEndPopup(root.Add<PopupEndLiveIceCream>()); });
const RegisterTemplate kSupermarket("Prefabs/UI/Popup/PopupEndLiveSupermarket", [](Node& root) {
    BuildEndLivePopup(root.Add<PopupEndLiveSupermarket>(), kit::Tone::Green);
});

}  // namespace

Node& BuildEndLiveRoot(EndLivePopup& popup) {
    kit::PopupRoot(popup.GetNode(), PopupOrder::UIHeader, -50);
    popup.m_BackgroundCanvasGroup = kit::FadeGroup(popup, "Background");
    // What is built under this node fades in with the group; the summary sits on the popup's own
    // node and does not.
    return popup.m_BackgroundCanvasGroup->GetNode();
}

Text& BuildClaimButtons(EndLivePopup& popup, kit::NodeArg parent) {
    Button& multiplied = kit::IconTextButton(parent, "ClaimAdButton", Center(0, -364).Size(360, 104), "gold", "0",
                                             {popup, &EndLivePopup::OnClickDoneMultiplier}, kit::Tone::Sky);
    kit::AdBadge(multiplied, Left(20, 30).Size(76));
    popup.m_BtnClaimAd = kit::Shiny(multiplied).GetNode();
    Button& plain = kit::IconTextButton(parent, "ClaimButton", Center(0, -470).Size(260, 80), "gold", "0",
                                        {popup, &EndLivePopup::OnClickDone});
    popup.m_BtnClaimFree = plain.GetNode();
    popup.m_NormalGoldTxt = kit::LabelOf(plain);
    // Handed back rather than stored, as it belongs to the bar, which rewrites it while the arrow
    // moves.
    return kit::LabelOf(multiplied);
}

void BuildEndLivePopup(EndLivePopup& popup, kit::Tone tone) {
    kit::Backdrop(BuildEndLiveRoot(popup), tone);
    Node& figures = BuildSummary(popup);
    // Takes the first place in the column, which would otherwise hold the followers alone.
    kit::Icon(figures, "Coins", Center().Size(170), "gold_pile");
    BuildFollowers(popup, figures);
}

void BuildIceCreamEndPopup(IceCreamEndPopup& popup) {
    Node& background = BuildEndLiveRoot(popup);
    // Both backdrops are built in the same place, and ShowIceCreamReward switches one of them off
    // at each opening.
    popup.m_BG = kit::Backdrop(background, kit::Tone::Pink);
    popup.m_BG2 = kit::Backdrop(background, kit::Tone::Lilac);
    Node& figures = BuildSummary(popup);
    popup.txtHeart = BuildFigure(figures, "Hearts", "heart_icon", kit::Loc("Gameplay/hearts", "Hearts"));
    popup.txtCmt = BuildFigure(figures, "Comments", "Images/Live/comments", kit::Loc("Gameplay/comments", "Comments"));
    BuildFollowers(popup, figures);
}

}  // namespace scoop
