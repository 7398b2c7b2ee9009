/*
 * Assembles the node tree of an eating live and binds its parts to the MukbangLive that runs it.
 * BuildLive works from back to front, with the room and its streamer, the food, the mouth, the
 * interface, the cursor and the flash, because later siblings are drawn over earlier ones. Seats,
 * food and mouth share one origin, the middle of the table's back edge, so a position in one holds
 * in the others. What has to vanish from a photo goes under the interface's fade group; the cursor
 * and the flash stay outside it.
 */
#include "live/session/live_view.hpp"

#include "engine/audio/audio.hpp"
#include "foundation/screen/my_safe_area_detector.hpp"
#include "icecream/making/progress_steps.hpp"
#include "live/chat/chat_view.hpp"
#include "live/session/live_room.hpp"
#include "live/session/mukbang_live.hpp"
#include "live/session/pointer_event_manager.hpp"
#include "live/session/viewer_donate.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {
namespace {

constexpr Vec2 kWallSize{860, 900};
constexpr Vec2 kTableSize{860, 520};
// Above the table's edge, for a streamer at scale 1.
constexpr float kMouthHeight = 250;

// Enlarges the wall and the table, from the edge between them, whenever they would leave some of the frame bare.
class CoverFrame : public Layout {
public:
    CoverFrame(Node& wall, Node& table) : m_Wall(wall), m_Table(table) {}

    // The wall's foot and the table's top lie on this node's origin, so scaling leaves the seam
    // between them in place. In a frame of 640 x 1136 centred on its origin, with the edge at
    // -190, the wall needs 758 / 900 and the table 378 / 520, so both stay at the lower limit of
    // 1. A frame 1075 wide gives both 1.25, unless the height asks for more.
    void Apply() override {
        const Rect frame = GetNode().Parent()->LocalRect();
        const Vec2 edge = GetNode().LocalPosition();
        const float across = std::max(1.0f, frame.Width() / kWallSize.x);
        m_Wall->SetScale(std::max(across, (frame.max.y - edge.y) / kWallSize.y));
        m_Table->SetScale(std::max(across, (edge.y - frame.min.y) / kTableSize.y));
    }

private:
    Ref<Node> m_Wall, m_Table;
};

// Narrow enough for the strip between the screen's edge and her hair on a screen of the design's width.
constexpr Vec2 kDonationSize{120, 170};

ViewerDonate& BuildDonation(Node& parent, const Placement& placement) {
    Node& node = kit::Group(parent, "Donation", placement.Size(kDonationSize));
    // Hidden until the live's ICallViewerDonate activates it.
    node.SetActive(false);
    auto& donation = node.Add<ViewerDonate>();
    Node& button = kit::Touchable(node, "DonationButton");
    kit::MakeButton(button, {donation, &ViewerDonate::OnClickReceive});
    const Placement disc = Center(0, 22);
    kit::Rays(button, disc.Size(kDonationSize.x));
    kit::Panel(button, "Disc", disc.Size(98), "circle", kit::kCream);
    donation.m_ImageTime = kit::ProgressRing(button, "Timer", disc.Size(112), kit::kBerry);
    kit::Bob(kit::Icon(button, "Coins", Center(0, 27).Size(72), "gold_pile"), 4, 5);
    // Its sign reaches out on the left.
    donation.m_GoldText = kit::Pill(button, "Amount", Bottom(22, 6).Size(108, 42), "0", "ad", kit::Tone::Gold).label;
    donation.m_TextGoldFlyPos = kit::Marker(node, "TextStart", Center(10, 40));
    return donation;
}

MukbangProgressStep& BuildProgress(Node& parent, const Placement& placement) {
    Image& fill = kit::ProgressBar(parent, "Progress", placement);
    // The kit hands back the fill, but the progress component and the rider belong to the whole
    // bar, which is its parent.
    Node& bar = *fill.GetNode().Parent();
    auto& progress = bar.Add<MukbangProgressStep>();
    progress.m_ProgressFill = fill;
    // The insets hold the rider off the ends: a bar 400 wide leaves a course of 372.
    Node& course = kit::Group(bar, "Course", Stretch(Insets{14, 0, 14, 0}));
    progress.m_Rider = kit::Icon(course, "Rider", Left(0, 3).Size(56), "Images/Live/progress_rider").GetNode();
    return progress;
}

void BuildTopBar(MukbangLive& live, Node& ui, const LiveLayout& layout) {
    Node& bar = kit::Group(ui, "TopBar").Add<MySafeAreaDetector>().GetNode();
    BuildLiveSign(bar, TopLeft(82, 52));
    Text& viewers = kit::Pill(bar, "Viewers", TopLeft(252, 52).Size(164, 44), "0", "viewers").label;
    live.m_TxtViewerCount = viewers.GetNode().Add<CountingLabel>();
    live.m_TxtViewerCount->snapValueInt = true;
    live.m_MukbangProgress = BuildProgress(bar, Top(136).Size(400, 36));
    kit::RoundButton(bar, "CameraButton", TopRight(56, 140).Size(76), "glyph_camera",
                     {live, &MukbangLive::OnClickTakeScreenShoot}, kit::Tone::Sky);
    // In the strip beside her head, under a home button at the top left.
    live.m_ViewerDonate = BuildDonation(bar, TopLeft(62, 270));
    live.m_ViewerDonate->m_LiveLocation = layout.location;
}

// At that height over the table's edge, and that far from the left (0) or the right (1) of the screen.
Placement AtSide(float side, float x, float y) { return Anchored({side, 0.5f}, TableEdge().offset + Vec2(x, y)); }

}  // namespace

// The children are added in drawing order: wall, seats, table, then whatever lies on the table.
// CoverFrame scales only the wall's group and the table's picture, so streamers and food keep
// their size on a wide screen. Both panels start without a picture, and LiveRoom's setters choose
// them.
RoomParts BuildRoom(kit::NodeArg parent, const Placement& edge) {
    Node& node = kit::Group(parent, "Room", edge);
    auto& room = node.Add<LiveRoom>();
    // The wall hangs half its height above this group, so scaling the group enlarges the wall from
    // its foot.
    Node& wall = kit::Group(node, "WallFoot", Center());
    room.m_WallImg = kit::Panel(wall, "Wall", Center(0, kWallSize.y / 2).Size(kWallSize), {});
    Node& seats = kit::Group(node, "Seats", Center());
    room.m_TableImg = kit::Panel(node, "Table", Center().Pivot(0.5f, 1).Size(kTableSize), {});
    node.Add<CoverFrame>(wall, room.m_TableImg->GetNode());
    return {room, seats, kit::Group(node, "OnTable", Center())};
}

MukbangCharacter& BuildStreamer(kit::NodeArg seats, const std::string& name, float x, float scale) {
    return Node::Build(&*seats, name,
                       [&](Node& node) {
                           node.Place(Center(x, 0));
                           node.SetScale(scale);
                           auto& character = node.Add<MukbangCharacter>();
                           character.m_Character = node.Add<Rig>();
                           character.m_CharacterSound = node.Add<AudioSource>();
                       })
        .Require<MukbangCharacter>();
}

// The character must already have its final place and scale, since both are read once here and the
// mouth does not follow later changes.
Mouth& BuildMouth(kit::NodeArg table, const std::string& name, MukbangCharacter& character, Vec2 area) {
    const Node& seat = character.GetNode();
    const auto build = [&](Node& node) {
        // Seats and table share an origin, so the seat's position can be used as it is. A streamer
        // at x 50 with scale 0.8 gets her mouth at (50, 200), as 250 x 0.8 is 200.
        node.Place(Center(seat.AnchoredPosition() + Vec2(0, kMouthHeight * seat.Scale().y)));
        auto& mouth = node.Add<Mouth>();
        mouth.m_Character = character;
        // The bite rectangle scales with the streamer, while the finger's area keeps the size it
        // was given.
        mouth.m_EatRect = kit::Marker(node, "EatRect", Center().Size(Vec2(130, 110) * seat.Scale()));
        // Mouth::Awake uses this reference, so it is bound inside the build callback.
        mouth.pointerEventManager = kit::Touchable(node, "Area", Center().Size(area)).Add<PointerEventManager>();
        // Touches both the area and the rectangle, so it has to follow their creation.
        mouth.ShowArea(false);
        // Chew raises this event, so both bursts play at each bite.
        mouth.m_OnBite.Add(&kit::SparkleBurst(node, "Sparkles", Center().Size(60)), &Particles::Play);
        mouth.m_OnBite.Add(&kit::HeartBurst(node, "Hearts", Center(0, -20).Size(200, 20)), &Particles::Play);
    };
    return Node::Build(&*table, name, build).Require<Mouth>();
}

// Four pictures a second that live 1.6 to 2.4 seconds keep about six to ten in the air. The
// directions lie around 90 degrees, so they rise with a slight spread.
Particles& BuildReactions(kit::NodeArg parent, const Placement& placement) {
    return parent->AddChild("Reactions", placement)
        .Add<Particles>(ParticleSettings{.pictures = Picture::LoadAll("Images/Live/Reactions"),
                                         .rate = 4,
                                         .playOnEnable = true,
                                         .area = {50, 10},
                                         .life = {1.6f, 2.4f},
                                         .speed = {90, 150},
                                         .direction = {80, 102},
                                         .size = {30, 50},
                                         .rotation = {-18, 18},
                                         .spin = {-16, 16},
                                         .fadeIn = 0.1f});
}

Node& BuildLiveSign(kit::NodeArg parent, const Placement& placement) {
    const kit::LabelParts sign =
        kit::Pill(parent, "LiveSign", placement.Size(132, 44), kit::Loc("Gameplay/live", "LIVE"), {}, kit::Tone::Berry);
    // Replaces the pill's own label placement, to keep the text clear of the dot at the left.
    sign.label.GetNode().Place(Stretch(Insets{30, 0, 8, 0}));
    // Fades down in 0.6 seconds and back in another 0.6, without end.
    tween::Fade(kit::Panel(sign.node, "Dot", Left(22).Size(14), "circle"), 0.2f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    return sign.node;
}

SpoonParts BuildSpoon(kit::NodeArg parent) {
    Node& spoon = kit::Group(parent, "Spoon", Center());
    // Set off from the spoon's origin, so that the spoon can be placed by the point where it is
    // held while the bowl lies up and to the left.
    Node& bowl = kit::Group(spoon, "Bowl", Center(-40, 36).Size(84));
    kit::Piece(bowl, "Picture", Center(), "Images/Food/Tools/spoon");
    const Placement heap = Center(0, 16).Size(84);
    Image& cream = kit::Icon(bowl, "Cream", heap);
    // A child stretched over the cream, so it moves, scales and hides together with it.
    return {spoon, bowl, cream, kit::Icon(cream, "Syrup", Stretch())};
}

// BuildMouth reads the streamer's position and scale, so the streamer comes first. The food group
// precedes the mouth under the same parent, which puts the mouth on top.
LiveParts BuildLive(MukbangLive& live, const LiveLayout& layout) {
    Node& root = live.GetNode();
    const RoomParts room = BuildRoom(root);
    live.m_Room = room.room;
    live.m_Character = BuildStreamer(room.seats, "Streamer", layout.streamerX, layout.streamerScale);
    Node& food = kit::Group(room.table, "Food", Center());
    live.m_Mouth = BuildMouth(room.table, "Mouth", *live.m_Character, layout.mouthArea);
    // A child of the root, because it marks the region to capture and not a part of the interface.
    // Its centre is at -190 + 140 = -50, so it reaches from 510 below the middle of the screen to
    // 410 above it.
    live.m_TakePicture = kit::Marker(root, "PhotoArea", TableEdge().Shift(0, 140).Size(640, 920));

    // TakeScreenShot sets the alpha of this one group to 0, which takes the chat, the top bar, the
    // request and the hand out of the photo together.
    live.m_HideableUI = kit::FadeGroup(root, "Interface");
    Node& ui = live.m_HideableUI->GetNode();
    BuildReactions(ui, AtSide(1, -56, 30));
    const Placement chat = AtSide(0, 12, 44);
    live.m_LiveChat = layout.chat ? layout.chat(ui, chat) : BuildChat(ui, chat);
    // Set on whichever chat was built, so a layout's own builder need not do it.
    live.m_LiveChat->m_PlayerSayFirst = live.m_LiveChat->m_AllowDonate = true;
    BuildTopBar(live, ui, layout);
    // Near the right edge, clear of her hair.
    Node& request = kit::Group(ui, "RequestSpot", AtSide(1, -62, 440));
    request.SetScale(0.63f);
    live.m_RecommendCompleteTextPos = kit::Marker(ui, "RequestText", AtSide(1, -62, 300));
    // ResetData and the hint methods use the hand without a check, so it is built for every live,
    // hidden until ShowHint.
    live.m_HandTutorial = kit::Hidden(kit::Hand(ui, "Hand", Center()));

    Node& cursor = kit::Group(root, "Cursor");
    // Added last to cover the cursor too, and outside the interface so that its alpha is
    // independent of that group's.
    live.m_FlashScreen = kit::FadeGroup(root, "Flash");
    live.m_FlashScreen->alpha = 0;
    kit::Fill(live.m_FlashScreen, "White", Stretch(), kWhite);
    return {room.room.GetNode(), room.seats, food, room.table, ui, request, cursor};
}

}  // namespace scoop
