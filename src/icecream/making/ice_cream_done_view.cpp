/*
 * Lays out the done screen and registers the builder that makes it. The component is added to the
 * root first, because the two shared parts take the screen and find the root through it. The
 * background part comes next and returns its own node, on which the stand is placed. The
 * foreground part then stores the nodes it makes in the screen's fields, and the last step here
 * relies on one of them.
 */
#include "icecream/making/ice_cream_done_screen.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

void BuildDoneScreen(Node& root) {
    constexpr Vec2 kStand{0, -310};
    auto& screen = root.Add<IceCreamDoneScreen>();
    // The stand is a child of the background, so it fades with that group. The ice cream's resting
    // place uses the same kStand, so moving one moves the other.
    kit::Piece(BuildDoneBackground(screen), "Stand", Center(kStand), "Images/IceCream/Making/cake_stand");
    BuildDoneForeground(screen, kStand);
    // Needs m_AnimMover, which BuildDoneForeground sets. As children of the mover, the sparkles
    // travel and scale with the ice cream.
    kit::Sparkles(screen.m_AnimMover, "Sparkles", Center(0, 280).Size(460, 460));
}

// The path has to equal the one that IceCreamDoneScreen::getInstance asks for.
const RegisterTemplate kTemplate("Prefabs/UI/Popup/IceCreamDoneScreen", BuildDoneScreen);

}  // namespace

// Returns the background's node and not the root, so whatever a caller adds to it fades together
// with the backdrop.
Node& BuildDoneBackground(BaseDoneScreen& screen) {
    Node& root = screen.GetNode();
    kit::OverlayRoot(root, PopupOrder::Transparent);
    root.Add<CanvasGroup>();
    kit::Touchable(root, "Blocker");

    CanvasGroup& background = kit::FadeGroup(root, "Background");
    screen.m_BackgroundCanvasGroup = background;
    kit::Backdrop(background, kit::Tone::Lilac);
    kit::Rays(background, Center(0, -20).Size(1100), kWhite);
    kit::ConfettiRain(background, "Confetti");
    return background.GetNode();
}

// The mover begins at the centre and only the marker gets standingPlace. Both holders hang below
// the mover, so a cup and a cone fly in alike.
void BuildDoneForeground(BaseDoneScreen& screen, Vec2 standingPlace) {
    Node& root = screen.GetNode();
    screen.m_ZoomedPos = kit::Marker(root, "ZoomedPos", Center(standingPlace));
    screen.m_AnimMover = kit::Group(root, "Mover", Center());
    screen.m_IceCreamContainer = kit::Group(screen.m_AnimMover, "IceCream", Center());
    screen.m_ConeIceCreamContainer = kit::Group(screen.m_AnimMover, "Cone", Center());

    screen.m_ResultAnim = kit::Skeleton(root, "Result", Center(0, 420), "Animation/IceCream/Result");
    screen.m_ResultText =
        kit::Label(screen.m_ResultAnim, "Title", Center(0, 14).Size(400, 84), "", kit::kTitle.Size(60));
    kit::Appear(screen.m_ResultText);

    const kit::LabelParts bonus = kit::Pill(root, "PerfectBonus", Center(0, -470).Size(250, 80), "", "gold");
    kit::Appear(bonus.node, AnimType::Scale, 1);
    screen.m_PerfectBonus = bonus.node;
    screen.m_TextGoldBonus = bonus.label;
}

}  // namespace scoop
