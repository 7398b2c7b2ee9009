#include "modes/collaboration/making/collab_ice_cream_done_screen.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// Side by side, the two at their largest fill a screen of the design's width but for a margin: a bowl's wafers and
// umbrella reach well past its rim.
constexpr Vec2 kPlayerStand{148, -190};
constexpr Vec2 kPartnerStand{-148, -190};

// Small, many and quick, about the ice cream's foot: 10 across, born within 50 of it and flying out at 100 a second.
void BuildSparkles(Node& root) {
    root.Place(Center());
    root.Add<Particles>(ParticleSettings{.pictures = {kit::Art("glint").picture},
                                         .colors = {Color::Hex(0xffeb04)},
                                         .endColor = Color::Hex(0xff0000),
                                         .limit = 100,
                                         .rate = 20,
                                         .playOnEnable = true,
                                         .sphere = 50,
                                         .life = 1,
                                         .speed = 100,
                                         .size = 10,
                                         .fadeOut = 1});
}

void BuildMatchEffect(Node& root) {
    Node& heart = kit::Icon(root, "Heart", Center(0, 150).Size(130), "heart_icon").GetNode();
    kit::Appear(heart);
    kit::HeartBurst(root, "Hearts", Center(0, -140).Size(120, 40), kit::Fire::OnEnable);
}

void BuildComparison(Node& root) {
    auto& screen = root.Add<Collab_IceCreamDoneScreen>();
    screen.m_OriginalScale = 0.62f;
    screen.m_ZoomedScale = 0.72f;
    screen.m_BouncingScale = 0.76f;
    Node& background = BuildDoneBackground(screen);
    for (const Vec2 place : {kPlayerStand, kPartnerStand})
        kit::Piece(background, "Stand", Center(place), "Images/IceCream/Making/cake_stand").GetNode().SetScale(0.52f);

    screen.m_CollaboratorZoomedPos = kit::Marker(root, "PartnerZoomedPos", Center(kPartnerStand));
    Node& mover = kit::Group(root, "PartnerMover", Center());
    screen.m_CollaboratorAnimMover = mover;
    screen.m_CollaboratorIceCreamContainer = kit::Group(mover, "IceCream", Center());
    screen.m_CollaboratorConeIceCreamContainer = kit::Group(mover, "Cone", Center());
    BuildDoneForeground(screen, kPlayerStand);

    screen.m_Effects = kit::Group(root, "Effects", Center(0, 230));
    screen.m_SparklePrefab = Template("Sparkles", BuildSparkles);
    screen.m_MatchEffectPrefab = Template("MatchEffect", BuildMatchEffect);

    Image& panel = kit::Panel(root, "Verdict", Center(0, -356).Size(520, 104), "rounded", kit::kPlum);
    screen.m_ComparisonResultPanel = kit::Hidden(panel).GetNode();
    screen.m_ComparisonResultText = kit::Label(panel, "Text", Stretch(14), "", TextStyle{.size = 50}.OneLine());
}

const RegisterTemplate kTemplate(Collab_IceCreamDoneScreen::kTemplate, BuildComparison);

}  // namespace
}  // namespace scoop
