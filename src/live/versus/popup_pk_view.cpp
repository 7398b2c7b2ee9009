/*
 * Builds the node trees of the versus popup and of its result popup, and registers each builder
 * under its prefab path. The builders only create nodes and put references to them into the
 * controllers, which fill in names, figures and numbers later. In the versus popup the
 * preparation, making, match and splash are stacked under one root, so the order of building
 * decides what covers what. Both popups show the same pair of cards, since the preparation panel
 * and the result popup can each be passed as PKContestants.
 */
#include "engine/render/effects.hpp"
#include "icecream/cup/cup_making_view.hpp"
#include "icecream/making/making_view.hpp"
#include "live/ending/end_live_view.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "live/versus/make_ice_cream_controller_pk.hpp"
#include "live/versus/match/match_view.hpp"
#include "live/versus/match/pk_live_controller.hpp"
#include "live/versus/pk_panels.hpp"
#include "live/versus/popup_end_live_pk.hpp"
#include "live/versus/popup_pk.hpp"

namespace scoop {
namespace {

// Returns the pill's label, which starts empty: whoever holds the reference writes the name. The
// tone tells the sides apart, berry for the player and sky for the rival.
Text& BuildName(Node& parent, const Placement& placement, bool mine) {
    return kit::Pill(parent, "Name", placement, "", {}, mine ? kit::Tone::Berry : kit::Tone::Sky).label;
}

// A streamer in a phone's frame, 290 x 400, with her name on its lower edge.
Node& BuildCard(Node& parent, float height, bool mine, PKContestants& contestants) {
    // The two sides mirror each other. At 290 wide, a centre of -158 spans -303 to -13 and one of
    // 158 spans 13 to 303, which leaves a gap of 26 before the tilt.
    const Placement place = Center(mine ? -158 : 158, height).Size(290, 400);
    Node& card =
        kit::Panel(parent, mine ? "Me" : "Rival", place, VersusArt(mine ? "card_mine" : "card_rival")).GetNode();
    card.SetRotation(mine ? 3 : -3);
    kit::Appear(card, AnimType::Scale, mine ? 0 : 0.15f);
    // Within the window of the art, which its outline frames.
    Node& seat = kit::Group(card, "Window", Stretch(Insets{17, 20, 17, 38}));
    // The mask sits on the window and not on the card, so it cuts off the figure alone. The name,
    // and the views and crown that the result popup adds, hang on the card itself and may stick
    // out.
    seat.Add<RectMask>();
    Node& figure = kit::Group(seat, "Figure", Bottom(-8));
    figure.SetScale(0.58f);
    (mine ? contestants.m_MyRigAvatar : contestants.m_EnemyRigAvatar) = figure.Add<Rig>();
    (mine ? contestants.m_MyName : contestants.m_EnemyName) = BuildName(card, Bottom(22).Size(250, 56), mine);
    // The result popup needs the card to hang more on it, while the preparation ignores it.
    return card;
}

// The component lives on the card's own node. The count reads "0" until something writes to
// m_CurrentBuffNum, and the button takes its number from Amount(), so a change there also changes
// the label.
PKBuffPurchase& BuildBuffOffer(Node& parent, const Placement& placement) {
    Node& card = kit::Card(parent, "Buffs", placement.Size(590, 180)).GetNode();
    auto& offer = card.Add<PKBuffPurchase>();
    kit::Rays(card, Left(92, 4).Size(190));
    kit::Bob(kit::Icon(card, "Rocket", Left(92, 8).Size(136), VersusArt("rocket")), 5);
    offer.m_CurrentBuffNum = kit::Pill(card, "Count", Left(134, -46).Size(68, 44), "0", {}, kit::Tone::Berry).label;
    kit::Label(card, "Title", Left(290, 44).Size(216, 44), kit::Loc("PK/rocket", "Rocket"), kit::kHeading.OneLine());
    kit::Label(card, "Effect", Left(290, -20).Size(216, 84),
               kit::Loc("PK/rocket_effect", "Eat faster and win more views for 5 seconds"), kit::kSmall);
    kit::AdButton(card, "BuyBuffButton", Right(100, 2).Size(164, 92), "+" + std::to_string(PKBuffPurchase::Amount()),
                  {offer, &PKBuffPurchase::OnClickPurchaseBuff});
    return offer;
}

void BuildPreparation(PKPreparePanel& panel) {
    Node& root = panel.GetNode();
    kit::Backdrop(root, kit::Tone::Lilac);
    kit::Rays(root, Center(0, 130).Size(1000), kWhite.WithAlpha(0.7f));
    kit::Ribbon(root, "Title", Center(0, 408).Size(440, 100), kit::Loc("GameFeatures/PK", "Versus"));
    BuildCard(root, 130, true, panel);
    BuildCard(root, 130, false, panel);
    // Built after the cards, so that its 180 units lie over their inner edges and bridge the gap
    // between them.
    kit::Bob(kit::Icon(root, "Emblem", Center(0, 50).Size(180), VersusArt("emblem")), 6);
    kit::Label(root, "Goal", Center(0, -130).Size(590, 50), kit::Loc("PK/goal", "Whoever gets more views wins!"),
               kit::kOutlined.OneLine());
    panel.m_BuffBtn = BuildBuffOffer(root, Center(0, -266));
    kit::Shiny(kit::TextButton(root, "ReadyButton", Center(0, -450).Size(340, 108), kit::Loc("PK/ready", "I'm ready!"),
                               {panel, &PKPreparePanel::OnClickReady}));
}

void BuildMaking(MakeIceCreamController_PK& controller) {
    // The preparation stays active underneath.
    controller.m_Wall = kit::Cover(controller, "Wall", {});
    // Catches touches that miss the making's controls, which would otherwise reach the
    // preparation. It has to come before BuildCupMaking, or it would lie over those controls as
    // well.
    kit::Touchable(controller, "Blocker");
    BuildCupMaking(controller);
}

void BuildSplash(PKVSScreen& splash) {
    kit::Touchable(splash, "Blocker");
    // The clash's two halves hide the whole screen, but they are turned, and only an upright cover tells the frame to
    // leave out what lies below: the match that is waiting, drawn in full in every frame. This backing is that cover.
    // The halves meet along a line that the crack hides, so it never shows.
    kit::Fill(splash, "Backing", Stretch(), kit::kButter);
    // The skeleton must exist before the loop below, which ties both riders to its bones.
    splash.m_Animation = kit::Skeleton(splash, "Clash", Center(), "Animation/Versus/Splash");
    // Each side gets a node that follows its own bone, "me" or "rival". Portrait and name are
    // children of that node, so the clash carries them along without any movement of their own.
    for (const bool mine : {true, false}) {
        Node& rider = kit::Group(splash, mine ? "Me" : "Rival", Center());
        rider.Add<BoneFollower>(splash.m_Animation, mine ? "me" : "rival");
        (mine ? splash.m_MyRigAvatar : splash.m_EnemyRigAvatar) = BuildPortrait(rider, "Portrait", Center().Size(340));
        (mine ? splash.m_MyName : splash.m_EnemyName) = BuildName(rider, Center(0, -176).Size(290, 64), mine);
    }
    kit::Sparkles(splash, "Sparkles", Center().Size(600, 400));
}

// The splash comes after the match in order to cover it, and the quit button comes last, so that
// neither the splash nor the blockers lie over it. Three of the controllers get a reference back
// to the popup; the splash gets none.
void BuildPopupPK(Node& root) {
    auto& popup = root.Add<PopupPK>();
    kit::ScreenRoot(root);
    popup.m_PreparePanel = making::AddController<PKPreparePanel>(root, "Preparation", BuildPreparation);
    popup.m_MakeIceCreamController = making::AddController<MakeIceCreamController_PK>(root, "Making", BuildMaking);
    popup.m_LiveController = making::AddController<PKLiveController>(root, "Match", BuildMatch);
    popup.m_PKVsScreen = making::AddController<PKVSScreen>(root, "Splash", BuildSplash);
    popup.m_PreparePanel->m_ParentPopup = popup;
    popup.m_MakeIceCreamController->m_ParentPopup = popup;
    popup.m_LiveController->m_ParentPopup = popup;
    kit::RoundButton(root, "QuitButton", TopLeft(56, 52).Size(76), "glyph_home", {popup, &PopupPK::OnClickHide});
}

void BuildPopupEndLivePK(Node& root) {
    auto& popup = root.Add<PopupEndLivePK>();
    kit::Backdrop(BuildEndLiveRoot(popup), kit::Tone::Lilac);
    popup.m_WinAnimation = kit::Skeleton(root, "Banner", Center(0, 350), "Animation/Versus/Result");
    // Has the same centre as the banner and is built after it, so the text stands on top of the
    // animation.
    popup.m_ResultTxt = kit::Label(root, "Result", Center(0, 350).Size(340, 70), {}, kit::kTitle.Size(52).OneLine());
    kit::Appear(popup.m_ResultTxt, AnimType::Scale, 0.2f);
    for (const bool mine : {true, false}) {
        Node& card = BuildCard(root, 36, mine, popup);
        (mine ? popup.m_MyView : popup.m_EnemyView) =
            kit::Pill(card, "Views", Bottom(-36, 8).Size(190, 48), "0", "viewers").label;
        // Both cards get a crown, and nothing here hides either, so it is up to the popup which
        // one shows. Picture and sparkles share one group, so switching that group handles them
        // together.
        Node& crown = kit::Group(card, "Crown", Top(4));
        kit::Bob(kit::Icon(crown, "Picture", Center().Size(130), VersusArt("crown")), 5);
        kit::Sparkles(crown, "Sparkles", Center().Size(240, 110));
        (mine ? popup.m_CrownMe : popup.m_CrownEnemy) = crown;
    }
    popup.m_FollowerGainTxt = kit::IconLabel(root, "Followers", Center(0, -268), "followers", "").label;
    popup.m_MultipliedGoldTxt = BuildClaimButtons(popup, root);
}

// These objects register the builders as a side effect of their construction, during static
// initialization. The path must stay equal to the one that PopupPK::getInstance passes, or the
// popup would not find its template.
const RegisterTemplate kVersus("Prefabs/UI/Popup/PopupPK", BuildPopupPK);
const RegisterTemplate kResult("Prefabs/UI/Popup/PopupEndLivePK", BuildPopupEndLivePK);

}  // namespace
}  // namespace scoop
