/*
 * Builds the node tree of the partner search and hands its parts to FindCollaboratorScreen, which
 * moves and fades them. What slides has a holder with its pictures set off from it, so that the
 * show moves the holder alone; what fades by itself has its own canvas group. Table, food, frame
 * wall and figures are built empty and get their look when the search starts.
 * BuildFindCollaborator makes the LiveRoom before the parts, as BuildTable writes into it.
 */
#include "engine/render/effects.hpp"
#include "foundation/screen/my_safe_area_detector.hpp"
#include "live/chat/chat_view.hpp"
#include "live/session/live_room.hpp"
#include "live/session/live_view.hpp"
#include "modes/collaboration/collaboration_views.hpp"
#include "modes/collaboration/search/find_collaborator_screen.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {
namespace {

constexpr char kPartnerRig[] = "Animation/Main_Char/Vovuruze/Main_Char_Rig";
// From each holder down to what it carries, so that all of them meet at the table once the show has put them there.
constexpr float kTableDrop = -170;
// With the holders where the show puts them, her figure stands at 156 - 280 = -124 and the table's
// top edge lies at 50 - 170 = -120.
constexpr float kFigureDrop = -280;
constexpr float kPetDrop = -350;
// The show puts the player's holder further right than hers is left: the player's figure and name stand this far in
// from it, so that the raised hands stay on a screen of the design's width.
constexpr float kPlayerInset = -14;

kit::Art SearchArt(const std::string& name) { return "Images/Collaboration/" + name; }

// Wall, frame and caption are separate groups because the show fades the caption in 0.5 seconds
// and the other two in 1.5.
void BuildSearch(FindCollaboratorScreen& screen) {
    screen.m_FindGuestWall = kit::FadeGroup(screen, "SearchWall");
    kit::Backdrop(screen.m_FindGuestWall, kit::Tone::Lilac);
    kit::Spin(kit::Icon(screen.m_FindGuestWall, "Radar", Center(0, -20).Size(980), SearchArt("radar")), -110);
    kit::Sparkles(screen.m_FindGuestWall, "Sparkles", Center().Size(640, 1000));

    CanvasGroup& frame = kit::FadeGroup(screen, "Frame", Center(0, -30).Size(470, 640));
    screen.m_CollaboratorFrame = frame;
    Node& window = kit::Group(frame, "Window", Center(0, 20).Size(420, 550));
    window.Add<RectMask>();
    // Wider than the window, 526 against 420, so the mask cuts 53 from each side.
    screen.m_FrameWall = kit::Panel(window, "Wall", Center().Size(526, 550), {});
    kit::Icon(frame, "Border", Stretch(), SearchArt("candidate_frame"));
    screen.txtCollaboratorFollower = kit::Pill(frame, "Followers", Top(34).Size(210, 60), "0", "followers").label;

    screen.txtFindingCollaborator = kit::FadeGroup(screen, "Caption");
    kit::Ribbon(screen.txtFindingCollaborator, "Ribbon", Center(0, 410).Size(520, 100),
                kit::Loc("Collaboration/finding", "Finding a partner..."));
    kit::Bob(kit::Icon(screen.txtFindingCollaborator, "Magnifier", Center(-226, 250).Size(150), SearchArt("magnifier")),
             14, 5);
}

struct FigureParts {
    Node& holder;
    Rig& figure;
    CanvasGroup& nameTag;
    Text& name;
};

// The skeleton starts without a rig. The name tag hangs in the same holder, so it moves with the
// figure, but has a group of its own to fade in later.
FigureParts BuildFigure(FindCollaboratorScreen& screen, const std::string& name, kit::Tone tone, float inset = 0) {
    Node& holder = kit::Group(screen, name, Center());
    Rig& figure = kit::Skeleton(holder, "Figure", Center(inset, kFigureDrop), {}, {}, 0.76f);
    CanvasGroup& tag = kit::FadeGroup(holder, "NameTag", Center(inset, 214));
    return {holder, figure, tag, kit::NameTag(tag, "Name", Center().Size(236, 56), tone).label};
}

void BuildFigures(FindCollaboratorScreen& screen) {
    const FigureParts partner = BuildFigure(screen, "Partner", kit::Tone::Sky);
    screen.m_CollaboratorHolder = partner.holder;
    screen.m_CollaboratorSkin = partner.figure;
    screen.m_CollaboratorNameCanvas = partner.nameTag;
    screen.m_CollaboratorName = partner.name;
    // She leans on it until the table comes over it, and her name goes up to the tag over her head.
    const Placement place = Center(0, kFigureDrop - 54).Size(380, 96);
    const kit::LabelParts plate = kit::Pill(partner.holder, "Plate", place, "", {}, kit::Tone::Sky);
    // The group lets the plate fade out alone while the tag in the same holder fades in.
    screen.m_CollaboratorPlate = plate.node.Add<CanvasGroup>();
    screen.m_CollaboratorNameBottom = plate.label;

    const FigureParts player = BuildFigure(screen, "Player", kit::Tone::Berry, kPlayerInset);
    screen.m_PlayerContainer = player.holder;
    screen.m_PlayerSkin = player.figure;
    screen.m_PlayerNameCanvas = player.nameTag;
    screen.m_PlayerName = player.name;
}

void BuildTable(FindCollaboratorScreen& screen) {
    screen.m_TableHolder = kit::Group(screen, "Table", Center());
    // With the pivot on its top edge the panel reaches down from -170 to -790 in the holder.
    const Placement top = Center(0, kTableDrop).Pivot(0.5f, 1).Size(900, 620);
    screen.m_Room->m_TableImg = kit::Panel(screen.m_TableHolder, "Top", top, {});
    screen.m_Food = kit::Icon(screen.m_TableHolder, "Food", Center(20, kTableDrop - 84).Size(220));

    // Its pet is placed at the holder's pivot, so the offset is the parent's.
    Node& pets = kit::Group(screen, "PetPlace", Center(44, kPetDrop));
    // Once moved aside, the pet stands at -252 + 44 = -208 across and 60 - 350 = -290 up.
    screen.m_CollaboratorPetHolder = kit::Group(pets, "PartnerPet", Center());
}

// The phone shows the player during the search. On a screen 1280 high its holder then sinks to
// -690, which puts the body's centre at -800 and its top edge out of sight.
void BuildPhone(FindCollaboratorScreen& screen) {
    screen.m_PlayerPhoneHolder = kit::Group(screen, "Phone", Center());
    Node& phone =
        kit::Icon(screen.m_PlayerPhoneHolder, "Body", Center(20, -110).Size(170, 260), SearchArt("phone")).GetNode();
    phone.SetRotation(-6);
    screen.m_PlayerPhoneSkin = BuildStreamerBust(phone, "Caller", Center(0, 14).Size(134, 170));
    screen.m_PlayerNameBottom = kit::NameTag(phone, "Name", Bottom(46).Size(164, 42), kit::Tone::Berry).label;
}

// One group holds the bar, the chat and the player's pet, so they fade in together. The pet is not
// in the player's holder, so it does not slide up with the figure.
void BuildStream(FindCollaboratorScreen& screen) {
    CanvasGroup& stream = kit::FadeGroup(screen, "Stream");
    screen.m_LivestreamCanvas = stream;
    screen.m_PlayerPetHolder = kit::Group(stream, "PlayerPet", Center(214, kPetDrop + 60));
    Node& bar = kit::Group(stream, "TopBar").Add<MySafeAreaDetector>().GetNode();
    BuildLiveSign(bar, TopLeft(82, 52));
    Text& viewers = kit::Pill(bar, "Viewers", TopLeft(252, 52).Size(164, 44), "0", "viewers").label;
    screen.m_TxtViewerCount = viewers.GetNode().Add<CountingLabel>();
    screen.m_TxtViewerCount->snapValueInt = true;
    BuildReactions(stream, BottomRight(56, 60));
    screen.m_LiveChat = BuildChat(stream, BottomLeft(12, 90));
}

}  // namespace

FindCollaboratorScreen& BuildFindCollaborator(Node& parent, Image& wall) {
    auto& screen = kit::Hidden(kit::Group(parent, "SearchScreen")).Add<FindCollaboratorScreen>();
    // Both pools come from one rig, so here the candidates and the partner draw from the same
    // skins.
    screen.m_RedHair = screen.m_OrangeHair = RigData::Load(kPartnerRig);
    screen.m_Room = screen.GetNode().Add<LiveRoom>();
    // The image is the caller's. Room and screen refer to the same one, so the screen can rescale
    // it after the room has changed its wall.
    screen.m_Room->m_WallImg = screen.m_CollaboratorWall = wall;
    BuildSearch(screen);
    BuildFigures(screen);
    BuildPhone(screen);
    BuildTable(screen);
    BuildStream(screen);
    return screen;
}

}  // namespace scoop
