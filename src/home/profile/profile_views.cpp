/*
 * Builds the nodes of the profile popup, the rename popup and the home screen's player card, and
 * connects their controls to the component methods. The two popups are registered as templates
 * under a path, which their getInstance asks for; the card is built directly through
 * PlayerInfoPanel::Build. Names, levels and the other texts made with an empty caption get their
 * content later from the components.
 */
#include "engine/ui/text_input.hpp"
#include "foundation/images/remote_image.hpp"
#include "home/awards/award_item.hpp"
#include "home/profile/player_info_panel.hpp"
#include "home/profile/popup_profile.hpp"
#include "home/profile/popup_rename.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/kit/kit.hpp"
#include "shell/startup/version_labels.hpp"
#include "shell/test_mode/check_is_tester_controller.hpp"

namespace scoop {
namespace {

using kit::Tone;

// A name is the player's own text, so angle brackets in it are not markup. A long one loses its end rather than
// shrinking out of reading.
Text& NameLabel(kit::NodeArg parent, const Placement& placement, float size) {
    // Cut takes a scale, so the smallest size is divided by the label's own: names at 32 and at 22
    // stop shrinking at the same absolute size.
    Text& label = kit::Label(parent, "Name", placement, {},
                             kit::kBody.Size(size).Align(HAlign::Left).Cut(kit::kSmallestText / size));
    label.style.markup = false;
    return label;
}

void RenameButton(kit::NodeArg parent, const Placement& placement, kit::Handler onClick) {
    Node& button =
        kit::RoundButton(parent, "RenameButton", placement, "glyph_edit", std::move(onClick), Tone::Sky).GetNode();
    // Widens the touch area to 72 across: a button of 58 gets 7 on each side, one of 42 gets 15.
    button.Require<Image>().touchMargin = (72 - placement.size.x) / 2;
}

void BuildCareer(Node& body, PopupProfile& popup) {
    // BuildProfile finds this node by the name Photo, so the two must change together.
    Node& photo = kit::Card(body, "Photo", TopLeft(96, 122).Size(196, 240), Tone::Pink).GetNode();
    kit::Rays(photo, Center(0, 6).Size(190), kWhite);
    popup.m_Character = BuildStreamerBust(photo, "Streamer", Stretch(Insets{8, 8, 8, 12}));

    popup.txtName = NameLabel(body, TopLeft(334, 30).Size(246, 48), 32);
    RenameButton(body, TopRight(30, 32).Size(58), {popup, &PopupProfile::OnClickChangeUsername});
    popup.progressBar = kit::ProgressBar(body, "Experience", TopRight(136, 94).Size(272, 34), Tone::Sky);
    Image& star = kit::Icon(body, "Star", TopLeft(240, 92).Size(66), "round_sky");
    popup.txtLevel = kit::Label(star, "Level", Center(0, 3).Size(52, 44), {}, kit::kOutlined.OneLine());

    // The whole card is the button; its badge, rank and follower count are filled in by
    // SetAchievement and UpdateUI.
    Node& rank = kit::Card(body, "RankButton", TopRight(156, 188).Size(312, 108), Tone::Gold).GetNode();
    popup.iconFollower = kit::Icon(rank, "Badge", Left(54, 3).Size(94));
    popup.iconFollower->GetNode().Add<RemoteImage>();
    popup.m_AchievementRankName = kit::Label(rank, "Rank", Center(36, 24).Size(170, 40), {}, kit::kBody.OneLine());
    popup.m_FollowerGainTxt =
        kit::IconLabel(rank, "Followers", Center(36, -18), "followers", {}, kit::kBody.Size(24).OneLine()).label;
    kit::Icon(rank, "More", Right(22, 3).Size(30), "glyph_right");
    kit::MakeButton(rank, {popup, &PopupProfile::OnClickAchievement});
}

// Neither the photo nor the version looks like a button.
void AddWaysIntoTestMode(Node& root, Node& photo) {
    auto& tester = root.Add<CheckIsTesterController>();
    kit::MakeTappable(photo, {tester, &CheckIsTesterController::OnClickAva});
    // The frame is 900 high around -44 and so ends at -494; this label, 72 high around -530,
    // begins right there.
    Text& version = kit::Label(root, "Version", Center(0, -530).Size(240, 72), {}, kit::kOutlined.Size(22));
    version.GetNode().Add<LbVersion>();
    kit::MakeTappable(version, {tester, &CheckIsTesterController::OnClickText});
}

void BuildProfile(Node& root) {
    auto& popup = root.Add<PopupProfile>();
    kit::PopupRoot(root, PopupOrder::Transparent, 10);
    Node& body = kit::Frame(root, Center(0, -44).Size(600, 900), kit::Loc("Profile/profile_title", "Profile"),
                            {popup, &PopupProfile::Hide})
                     .body;
    // Must come before the next call, which dereferences the photo made here.
    BuildCareer(body, popup);
    AddWaysIntoTestMode(root, *body.Find("Photo"));
    kit::IconLabel(body, "Heading", Top(276), "trophy", kit::Loc("Award/awards", "Awards"),
                   kit::kBody.Size(30).OneLine());
    // The shelf starts 306 down, which leaves the heading around 276 free.
    popup.m_AwardAdapter =
        AwardItemGridAdapter::Build(kit::Well(body, "Shelf", Stretch(Insets{0, 306, 0, 0})).GetNode());
}

void BuildRename(Node& root) {
    auto& popup = root.Add<PopupRename>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo2);
    Node& body = kit::Frame(root, Center(0, 80).Size(560, 380), kit::Loc("Profile/rename_title", "Your name"),
                            {popup, &PopupRename::Hide})
                     .body;
    popup.txtName =
        kit::TextField(body, "NameField", Top(70).Size(460, 88), kit::Loc("Profile/rename_hint", "Type a name"));
    // Submitting from the field goes through the same checks as the OK button. The captured
    // reference is to the component itself, so it stays valid after this function returns, for as
    // long as the component lives.
    popup.txtName->onSubmit.Add(&popup, [&popup](const std::string&) { popup.ClickRename(); });
    kit::TextButton(body, "OkButton", Bottom(56), "OK", {popup, &PopupRename::ClickRename});
}

// These paths must equal the ones in the popups' getInstance, letter for letter.
const RegisterTemplate kProfile("Prefabs/UI/Popup/PopupProfile", BuildProfile);
const RegisterTemplate kRename("Prefabs/UI/Popup/PopupRename", BuildRename);

}  // namespace

void PlayerInfoPanel::Build(Node& root) {
    auto& panel = root.Add<PlayerInfoPanel>();
    Node& card = kit::Card(root, "Card", Stretch(Insets{36, 4, 0, 0})).GetNode();
    kit::MakeButton(card, {panel, &PlayerInfoPanel::OnClick});
    // On the card the name spans 54 to 210. The portrait ends at 50, and on a root 300 wide the
    // rename button starts at 252, or 216 on the card, so the three stay apart.
    panel.txtName = NameLabel(card, TopLeft(132, 22).Size(156, 30), 22);
    panel.progressBar = kit::ProgressBar(card, "Experience", BottomLeft(132, 29).Size(160, 32), Tone::Sky);
    panel.txtLevel = kit::Label(card, "Level", BottomLeft(132, 30).Size(130, 28), {}, kit::kBody.Size(20).OneLine());
    RenameButton(root, Right(27).Size(42), {panel, &PlayerInfoPanel::OnClickChangeUsername});

    // The portrait stands on the card's left end, and belongs to it as its caption does.
    Node& face = kit::Touchable(card, "ProfileButton", Left(6, 2).Size(88));
    // Centred 6 from the card's left end, the face reaches 38 beyond it, which the card's inset of
    // 36 makes room for.
    panel.m_Portrait = BuildPortrait(face, "Portrait", Center().Size(88));
    kit::MakeButton(face, {panel, &PlayerInfoPanel::OnClickProfile});
}

}  // namespace scoop
