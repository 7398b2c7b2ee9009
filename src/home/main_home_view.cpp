/*
 * Builds the home panel's nodes and hands their references to MainHomePanel and GameScene. Each
 * Build function makes one group, such as a column, a start layout or the intro, and AddPart puts
 * the nodes that come and go into the panel's m_AnimObject. Both start layouts are built up front,
 * and the panel later activates one holder. The hands, the speech bubble and the supermarket guide
 * start hidden and are not parts, so showing all parts leaves them alone.
 */
#include "engine/render/effects.hpp"
#include "foundation/images/remote_image.hpp"
#include "foundation/screen/my_safe_area_detector.hpp"
#include "home/buttons/feature_buttons.hpp"
#include "home/buttons/home_offers.hpp"
#include "home/character_panel.hpp"
#include "home/game_scene.hpp"
#include "home/home_pictures.hpp"
#include "home/home_view.hpp"
#include "home/main_home_panel.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "shell/kit/kit.hpp"
#include "shop/offers/offer_mgr.hpp"
#include "shop/offers/offer_views.hpp"

namespace scoop {
namespace {

using kit::Tone;

// A button's name may take two lines, and is never smaller than the kit's least; the columns stand far enough in
// for the longest one-word name.
constexpr Vec2 kFeatureButtonSize{108, 120};
// To a column's middle: a button 108 wide spans 34 to 142 from the panel's side, and a name 160
// wide spans 8 to 168.
constexpr float kColumnInset = 88;
constexpr float kColumnTop = 150;
constexpr Vec2 kFeatureNameSize{160, 46};
constexpr float kStartHeight = 108;  // Of the start controls' middles, above the bottom edge.

// The enumerator's name is both the end of the key and the text given beside it, so renaming an
// enumerator changes the key that is looked up.
kit::Caption NameOf(GameFeature feature) { return kit::Loc("GameFeatures/" + EnumName(feature), EnumName(feature)); }

// Lets the node come and go with the panel.
AnimShowUI_Static& AddPart(MainHomePanel& panel, kit::NodeArg node, AnimType type, float delay = 0) {
    AnimShowUI_Static& part = kit::Appear(node, type, delay);
    part.m_DeltaNum = 1.8f;
    // HideUI, SetActiveAll and ShowIntro walk this list, so a node has to be in it to come and go
    // with the others.
    panel.m_AnimObject.push_back(part);
    return part;
}

// Kind is the component that runs the button, and feature selects its name and picture. The glow's
// reference is set just for kinds derived from GlowingFeatureButton, and if constexpr keeps that
// line from being compiled for the others.
template <class Kind>
Node& AddFeature(Node& column, const std::string& name, GameFeature feature, Tone tone) {
    Node& node = kit::Group(column, name, Center().Size(kFeatureButtonSize));
    auto& button = node.Add<Kind>();
    button.gameFeature = feature;
    if constexpr (std::derived_from<Kind, GlowingFeatureButton>)
        button.m_NotiAnim = kit::Overlay(kit::Skeleton(node, "Glow", Center(0, 8), "Animation/Home/Button_Glow"));

    Node& face = kit::Icon(node, "Face", Center(0, 10).Size(94), kit::Art::Toned("round", tone)).GetNode();
    kit::Panel(face, "Disc", Center(0, 2).Size(73), "circle", kWhite.WithAlpha(0.8f));
    kit::Icon(face, "Icon", Center(0, 7).Size(80), GameFeaturesUtils::GetFeatureImage(feature));
    button.image = face;
    TextStyle label = kit::kOutlined.Size(kit::kSmallestText).SolidOutline();
    // The text is already at the kit's smallest size, so it must not be scaled down further.
    label.minScale = 1;
    label.lineSpacing = 0.85f;
    kit::Label(node, "Label", Bottom(18).Size(kFeatureNameSize), NameOf(feature), label);
    // Marks sit on the face's rim, low enough to leave a two-line name above them free.
    button.m_LockMark = kit::Lock(node, TopRight(16, 28).Size(40)).GetNode();
    kit::NoticeRig(node, TopRight(14, 26));
    kit::MakeButton(node);
    return node;
}

Node& BuildColumn(Node& parent, const std::string& name, const Placement& top) {
    // Five buttons of 120 and four gaps of 4 take 616 of the 620; a sixth would need 740. The
    // pivot and the alignment hold the buttons to the top.
    Node& column = kit::Column(parent, name, top.Size(kFeatureButtonSize.x, 620).Pivot(0.5f, 1), 4);
    column.Require<LinearLayout>().align = {0.5f, 1};
    return column;
}

void BuildFeatureButtons(Node& parent, MainHomePanel& panel) {
    using enum GameFeature;
    Node& left = BuildColumn(parent, "Modes", TopLeft(kColumnInset, kColumnTop));
    panel.m_SupermarketLine = AddPart(panel, left, AnimType::MoveRight);
    // A braced list is evaluated from left to right, so the buttons are created in this order. The
    // supermarket's must stay first, because the intro's guide is placed beside the column's top
    // button.
    panel.m_LeftBtns = {AddFeature<ButtonSupermarket>(left, "SupermarketButton", Supermarket, Tone::Gold),
                        AddFeature<ButtonLunch>(left, "LunchButton", Lunch, Tone::Green),
                        AddFeature<ButtonPartTimeJob>(left, "PartTimeJobButton", PartTimeJob, Tone::Sky),
                        AddFeature<ButtonPK>(left, "PKButton", PK, Tone::Lilac),
                        AddFeature<ButtonMilktea>(left, "MilkteaButton", Milktea, Tone::Green)};

    Node& right = BuildColumn(parent, "Features", TopRight(kColumnInset, kColumnTop));
    AddPart(panel, right, AnimType::MoveLeft);
    AddFeature<ButtonDecoration>(right, "DecorBtn", Decoration, Tone::Sky);
    AddFeature<ButtonShop>(right, "ShopButton", Shop, Tone::Green);
    AddFeature<ButtonDailyQuest>(right, "DailyQuestButton", DailyQuest, Tone::Lilac);
    AddFeature<ButtonDailyLogin>(right, "DailyLoginButton", DailyLogin, Tone::Gold);
    AddFeature<ButtonLuckyWheel>(right, "LuckyWheelButton", LuckyWheel, Tone::Pink);
}

void BuildOffers(Node& parent, MainHomePanel& panel) {
    OfferMgr& offers = BuildOfferButtons(parent, BottomRight(14, 292).Size(480, kFeatureButtonSize.y).Pivot(1, 0.5f));
    panel.m_Offers = offers.GetNode().Add<HomeOffers>();
    AddPart(panel, offers, AnimType::MoveLeft);
}

// The button is "StartButton"; its "Icon" shows the kind of ice cream that comes next.
Button& BuildStartButton(Node& parent, const Placement& placement, GameScene& scene) {
    Node& face = kit::Panel(parent, "StartButton", placement, "Images/Home/start_main").GetNode();
    auto& look = face.Add<MainBtnScript>();
    look.m_MainSprite = Picture::Load("Images/Home/start_main");
    look.m_AltSprite = Picture::Load("Images/Home/start_orange");
    face.Add<RemoteImage>();
    face.Add<MainButton>();

    Image& icon = kit::Icon(face, "Icon", Left(76, 22).Size(144));
    icon.GetNode().SetRotation(8);
    kit::Bob(icon, 5);
    // The label starts 146 in, close to the right edge of the icon, which is 144 wide around 76
    // and so ends at 148.
    kit::Label(face, "Label", Stretch(Insets{146, 28, 28, 30}), kit::Loc("Gameplay/go_live", "Go Live!"),
               kit::kTitle.Size(52).Outlined(6, kit::kPlum).OneLine());
    face.Add<Shine>().Play();
    return kit::MakeButton(face, {scene, &GameScene::OnClickToBeginLive});
}

Node& HiddenHand(Node& parent, const std::string& name, const Placement& placement) {
    return kit::Hidden(kit::Hand(parent, name, placement)).GetNode();
}

void BuildOneButtonLayout(Node& parent, MainHomePanel& panel, GameScene& scene) {
    Node& holder = kit::Group(parent, "OneButton");
    panel.m_OneButtonHolder = holder;
    panel.m_BtnStart = BuildStartButton(holder, Bottom(kStartHeight).Size(420, 146), scene);
    AddPart(panel, panel.m_BtnStart, AnimType::MoveUp);
    panel.m_ButtonStartIcon = kit::IconOf(panel.m_BtnStart);
    // Two hands stand on one spot but have different owners: the panel shows this one in the
    // intro, and the scene holds the other.
    panel.m_FirstHandTutBtn = HiddenHand(holder, "IntroHand", Bottom(kStartHeight, 150));
    scene.m_TutHandFirstPlay = HiddenHand(holder, "PlayHand", Bottom(kStartHeight, 150));
}

void BuildTwoButtonLayout(Node& parent, MainHomePanel& panel, GameScene& scene) {
    Node& holder = kit::Group(parent, "TwoButtons");
    panel.m_TwoButtonHolder = holder;
    // The start button spans -298 to 102 around the middle and the collaboration button 114 to
    // 298, so the pair is centred with a gap of 12. A change to one width or offset needs the
    // other adjusted.
    Button& start = BuildStartButton(holder, Bottom(kStartHeight, -98).Size(400, 140), scene);
    AddPart(panel, start, AnimType::MoveUp);
    panel.m_ButtonStartIcon2 = kit::IconOf(start);

    Image& collab = kit::Panel(holder, "CollabButton", Bottom(kStartHeight, 206).Size(184, 132), "button_lilac");
    collab.patternScale = 1.15f;
    kit::Icon(collab, "Icon", Top(24).Size(112), GameFeaturesUtils::GetFeatureImage(GameFeature::Collaboration));
    kit::Label(collab, "Label", Bottom(38).Size(150, 40), NameOf(GameFeature::Collaboration), kit::kOutlined.OneLine());
    AddPart(panel, kit::MakeButton(collab, {scene, &GameScene::OnClickToBeginCollab}), AnimType::MoveUp, 0.08f);

    scene.m_TutHandFirstPlay_2 = HiddenHand(holder, "PlayHand", Bottom(kStartHeight, 40));
    scene.m_TutHandPlayCollab = HiddenHand(holder, "CollabHand", Bottom(kStartHeight, 226));
}

void BuildIntro(Node& parent, MainHomePanel& panel) {
    // Over her head, which stands at the table's height.
    const kit::LabelParts bubble =
        kit::Bubble(parent, "IntroBubble", Bottom(kHomeTableHeight + 622).Size(570, 160), "...");
    bubble.label.style.size = 32;
    kit::Appear(bubble.node);
    panel.m_TextBubble = kit::Hidden(bubble.node);
    // The label is handed to a member inherited from StreamerDialogue, whose queue the intro
    // fills.
    panel.m_TxtBubbleContent = bubble.label;

    // Placed from the column's own constants: 200 below the top, near the first button's middle at
    // 150 + 60 = 210. Moving the column moves the guide with it.
    Node& guide = kit::Hidden(kit::Group(parent, "SupermarketGuide", TopLeft(kColumnInset, kColumnTop + 50)));
    kit::Piece(guide, "Line", Center(152, 14), "Images/Home/guide_line");
    // The hand points in from the right, at the rim, and so leaves the button's name free.
    Node& pointer = kit::Group(guide, "Pointer", Center(34, 20));
    pointer.SetRotation(60);
    kit::Hand(pointer, "Hand", Center(-13, -26));
    panel.m_FirstHandTutBtnSupermarket = guide;
}

}  // namespace

void BuildMainHomePanel(Node& parent, GameScene& scene) {
    Node& root = kit::Group(parent, "MainHomePanel");
    root.Add<MySafeAreaDetector>();
    auto& panel = root.Add<MainHomePanel>();
    scene.m_MainHomePanel = panel;
    // The scene's character panel and its avatar must be built before this call, since the panel
    // keeps the avatar for the intro's emotes.
    panel.m_Character = scene.m_CharacterPanel->characterAvatar;
    BuildFeatureButtons(root, panel);
    BuildOffers(root, panel);
    BuildOneButtonLayout(root, panel, scene);
    BuildTwoButtonLayout(root, panel, scene);
    BuildIntro(root, panel);
}

}  // namespace scoop
