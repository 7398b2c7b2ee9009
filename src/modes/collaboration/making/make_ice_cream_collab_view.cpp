/*
 * Builds the making screen's node tree and fills the refs its component works with. The three
 * makings are added first, then the greeting, then the streamers' card. The figures and name
 * labels stay blank here, for MakeIceCreamCollabScreen::Reset gives them their looks, names and
 * starting places. The root is hidden until the popup switches to this step.
 */
#include "engine/render/effects.hpp"
#include "engine/ui/layout.hpp"
#include "icecream/cone/cone_making_view.hpp"
#include "icecream/cup/cup_making_view.hpp"
#include "icecream/making/making_view.hpp"
#include "icecream/request/recommend_ice_cream_object.hpp"
#include "modes/collaboration/collaboration_views.hpp"
#include "modes/collaboration/making/collab_making.hpp"
#include "modes/collaboration/making/make_ice_cream_collab_screen.hpp"

namespace scoop {
namespace {

// Shared by the card and both its markers, since the screen hands the markers' placements to the
// card and these carry the size.
constexpr Vec2 kCardSize{264, 220};

// The fade group goes on the controller's own node and is stored through the reference. The
// request object is scaled to nothing, not removed, so the controller's ref to it still holds.
template <class Controller, class View>
Controller& AddMaking(Node& parent, const std::string& name, View view, Ref<CanvasGroup>& group) {
    auto& controller = making::AddController<Controller>(parent, name, view);
    group = controller.GetNode().template Add<CanvasGroup>();
    controller.m_FirstDoneHand = nullptr;
    // No request pays here, and the streamers' card takes its place.
    controller.m_RecommendOBJ->GetNode().SetScale(0);
    return controller;
}

// The drop adds to the container's height from Reset: -40 with -20 and -34 with -28 put the two at
// -60 and -62, almost level.
Rig& BuildFigure(Node& container, float drop) {
    return kit::Skeleton(container, "Figure", Center(0, drop), {}, {}, 0.18f);
}

void BuildCard(MakeIceCreamCollabScreen& screen) {
    screen.m_MeetingPos = kit::Marker(screen, "MeetingPos", Center(0, -20).Size(kCardSize));
    screen.m_MeetingPos->SetScale(2.2f);
    screen.m_CornerPos = kit::Marker(screen, "CornerPos", TopLeft(138, 128).Size(kCardSize));

    CanvasGroup& card = kit::FadeGroup(screen, "Streamers", Center().Size(kCardSize));
    screen.m_CharactersCanvasGroup = card;
    kit::Icon(card, "Booth", Stretch(), "Images/Collaboration/booth");
    Node& window = kit::Group(card, "Window", Center(0, 22).Size(252, 196));
    // Clips the figures before their entrance. The window reaches 126 to each side, while a start
    // at 150, scaled by the stage's 1.7, lies 255 from the middle; the end at 35 comes to 59.5,
    // well inside.
    window.Add<RectMask>();
    Node& stage = kit::Group(window, "Stage", Center());
    stage.SetScale(1.7f);
    screen.m_CollaboratorContainer = kit::Group(stage, "Partner", Center());
    screen.m_CollaboratorSkin = BuildFigure(*screen.m_CollaboratorContainer, -40);
    screen.m_CharacterContainer = kit::Group(stage, "Player", Center());
    screen.m_CharacterSkin = BuildFigure(*screen.m_CharacterContainer, -34);

    // A name as long as a player may choose takes two lines in the widest letters: each name has a row of the card's
    // width, on the side where its streamer stands, over the figures' feet.
    Node& names = kit::Group(card, "Names", Bottom(12).Pivot(0.5f, 0).Size(kCardSize.x - 20, 0));
    auto& column = names.Add<LinearLayout>(Axis::Vertical, 4);
    // The group begins with no height and grows with its rows. The pivot at its bottom keeps the
    // lower edge in place, so a second line pushes upwards.
    column.fitContents = true;
    const auto nameTag = [&names](const std::string& name, kit::Tone tone, HAlign side) -> Text& {
        return kit::NameTag(names, name, Center().Size(names.Size().x, 36), tone, side).label;
    };
    screen.m_CollaboratorNameText = nameTag("PartnerName", kit::Tone::Sky, HAlign::Left);
    screen.m_CharacterNameText = nameTag("PlayerName", kit::Tone::Berry, HAlign::Right);
}

// One group for what leaves with the meeting: the screen fades it out as the card sets off for the
// corner.
void BuildGreeting(MakeIceCreamCollabScreen& screen) {
    screen.m_Greeting = kit::FadeGroup(screen, "Greeting");
    kit::Rays(screen.m_Greeting, Center(0, -20).Size(1100), kWhite);
    kit::ConfettiRain(screen.m_Greeting, "Confetti");
    kit::Ribbon(screen.m_Greeting, "Title", Center(0, 330).Size(520, 100),
                kit::Loc("Collaboration/make_together", "Let's make it together!"));
}

}  // namespace

// Sets no callbacks: the popup adds them and calls Initialize before this step is shown.
MakeIceCreamCollabScreen& BuildMakeIceCreamCollab(Node& parent, Node& backdrop) {
    Node& root = kit::Hidden(kit::Group(parent, "MakingScreen"));
    auto& screen = root.Add<MakeIceCreamCollabScreen>();
    screen.m_BasicMakeIceCream = AddMaking<Collab_MakeIceCreamController>(root, "CupMaking", BuildCupMaking,
                                                                          screen.m_BasicMakeIceCreamCanvasGroup);
    screen.m_MakeConeIceCream = AddMaking<Collab_MakeIceCreamConeController>(root, "ConeMaking", BuildConeMaking,
                                                                             screen.m_MakeConeIceCreamCanvasGroup);
    screen.m_MakeRollIceCream = AddMaking<Collab_MakeRollIceCreamController>(root, "RollMaking", BuildRollMaking,
                                                                             screen.m_MakeRollIceCreamCanvasGroup);
    screen.m_MakeRollIceCream->m_Backdrop = backdrop;
    BuildGreeting(screen);
    BuildCard(screen);
    return screen;
}

}  // namespace scoop
