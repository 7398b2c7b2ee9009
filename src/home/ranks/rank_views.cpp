/*
 * Builds the nodes of the follower rank screens and stores them in the members that the logic
 * classes fill and animate. Each popup builder is registered under a prefab path, the same string
 * that the popup's getInstance passes to SingletonPopup, so a path changed on one side has to
 * change on the other. PlayerAchievementPanel::Build has no path and takes its node directly. Rank
 * names, counts and badges are left for the classes to set when they run.
 */
#include "foundation/images/remote_image.hpp"
#include "home/gifts/celebration_view.hpp"
#include "home/ranks/player_achievement_panel.hpp"
#include "home/ranks/popup_achievement.hpp"
#include "home/ranks/popup_follower_gain.hpp"
#include "home/ranks/popup_new_achievement.hpp"
#include "home/ranks/popup_next_achievement.hpp"

namespace scoop {
namespace {

using kit::Tone;

// A badge may also come from the assets server.
Image& Downloadable(Image& badge) {
    badge.GetNode().Add<RemoteImage>();
    return badge;
}

Image& Badge(kit::NodeArg parent, const std::string& name, const Placement& placement) {
    return Downloadable(kit::Icon(parent, name, placement));
}

void BuildFollowerGain(Node& root) {
    auto& popup = root.Add<PopupFollowerGain>();
    popup.backdgroundShadow = kit::PopupRoot(root, PopupOrder::TransparentInfo2);
    Node& gain = kit::Group(root, "Gain", Center());
    // What flies hangs from this one group, so moving or scaling it carries the fans, the amount
    // and the effects together. The shadow stays outside and only fades.
    popup.followerTextContainer = gain;
    kit::Sparkles(gain, "Sparkles", Center().Size(420, 360));
    // Tied to enabling: Play switches the group off after the flight, and Rise switches it on
    // again, which sets off a new burst.
    kit::HeartBurst(gain, "Hearts", Center(0, 70), kit::Fire::OnEnable);
    popup.viewImage = kit::Icon(gain, "Fans", Center(0, 96), "Images/Achievement/fans");
    popup.newFollowerText =
        kit::Label(gain, "Amount", Center(0, -64), {}, kit::kAmount.Size(96).Outlined(8, kit::kPlum));
}

void BuildNewAchievement(Node& root) {
    auto& popup = root.Add<PopupNewAchievement>();
    const CelebrationParts parts = BuildCelebration(root, 0, kit::Loc("Profile/new_rank_title", "New rank!"));
    // BuildCelebration makes this badge itself, so the download component that Badge would add is
    // added here.
    popup.achievementBadge = Downloadable(parts.badge);
    popup.txtNewAchievement = parts.message;
    // The two buttons sit at -124 and 124, so they are 248 apart; at 228 wide each, that leaves a
    // gap of 20.
    kit::TextButton(parts.body, "ListButton", Bottom(52, -124).Size(228, 92), kit::Loc("Profile/ranks", "Ranks"),
                    {popup, &PopupNewAchievement::ClickOpenList}, Tone::Lilac);
    kit::TextButton(parts.body, "OkButton", Bottom(52, 124).Size(228, 92), "OK",
                    {popup, &PopupNewAchievement::ClickOk});
}

void BuildNextAchievement(Node& root) {
    auto& popup = root.Add<PopupNextAchievement>();
    popup.m_Background = kit::PopupRoot(root, PopupOrder::TransparentInfo2);
    popup.m_Title = kit::Label(root, "Title", Center(0, 370).Size(580, 80),
                               kit::Loc("Profile/next_rank_title", "Your next goal"), kit::kTitle.Size(56).OneLine());
    popup.m_PopupFrame = kit::Icon(root, "Pennant", Center(0, 30), "Images/Achievement/pennant");
    popup.m_StarsImage = kit::Icon(root, "Stars", Center(0, 130), "Images/Achievement/stars");
    popup.m_RankName = kit::Label(root, "RankName", Center(0, -52).Size(320, 64), {}, kit::kTitle.Size(50).OneLine());
    // The follower count and the OK button fade as one through this group's alpha, so
    // PopupNextAchievement never fades them singly.
    popup.m_TargetFollowerGroup = kit::FadeGroup(root, "Target");
    popup.m_TargetFollower =
        kit::IconLabel(popup.m_TargetFollowerGroup, "Followers", Center(0, -128), "followers", {}).label;
    kit::TextButton(popup.m_TargetFollowerGroup, "OkButton", Center(0, -350).Size(300, 100),
                    kit::Loc("Profile/lets_go", "Let's go!"), {popup, &PopupNextAchievement::ClickOk});
    // A child of the root and not of the fading group, so that it stays visible while the rest
    // fades and can fly off alone.
    popup.m_RankImage = Badge(root, "Badge", Center(0, 130).Size(270));
}

// A piece of the rail on the left, with the knob that stands beside the rank.
Node& BuildHedge(Node& cell, const std::string& name, Color color, const kit::Art& knob) {
    Node& rail = kit::Fill(cell, name, Left(26).Size(12, 94), color).GetNode();
    kit::Icon(rail, "Knob", Center().Size(40), knob);
    return rail;
}

void BuildRung(Node& root) {
    auto& cell = root.Add<AchievementPrefab>();
    root.Place(Center().Size(500, 94));
    // Both rails take the same place, and Mark shows one of them. Each is 94 high like the rung
    // itself, so it covers the full height of the row.
    cell.m_HedgeNotDone = BuildHedge(root, "HedgeNotDone", Color::Hex(0xe2dbdf), "round_grey");
    cell.m_HedgeDone = BuildHedge(root, "HedgeDone", kit::kMint, "check");
    // Mark shows this for the current rank, where HedgeNotDone stays on as well; the heart, 62
    // across, covers that rail's knob of 40.
    cell.m_CurrentPoint = kit::Icon(root, "CurrentPoint", Left(26).Size(62), "heart_icon").GetNode();
    kit::Bob(cell.m_CurrentPoint, 3);

    Image& card = kit::Card(root, "Card", Stretch(Insets{62, 3, 0, 3}));
    cell.m_BG = card;
    // Mark chooses among these three pictures: grey for ranks not reached, gold for the current
    // one, green for those already passed.
    cell.m_Disabled = kit::Art::Toned("card", Tone::Grey).picture;
    cell.m_Current = kit::Art::Toned("card", Tone::Gold).picture;
    cell.m_Unlocked = kit::Art::Toned("card", Tone::Green).picture;
    cell.m_Icon = Badge(card, "Badge", Left(56, 2).Size(84));
    Node& texts = kit::Column(card, "Texts", Stretch(Insets{108, 4, 12, 10}), 0);
    cell.m_AchievementNameText = kit::Label(texts, "Name", Center().Size(310, 38), {}, kit::kBody.Align(HAlign::Left));
    cell.m_FollowerText = kit::Label(texts, "Need", Center().Size(310, 28), {}, kit::kSmall.Align(HAlign::Left));
}

void BuildRankList(Node& root) {
    auto& popup = root.Add<PopupAchievement>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    Node& body = kit::Frame(root, Center(0, -44).Size(590, 896), kit::Loc("Profile/ranks", "Ranks"),
                            {popup, &PopupAchievement::Hide})
                     .body;
    popup.m_AchievementContainer =
        kit::ScrollList(body, "Ranks", Stretch(Insets{-6, 0, -6, 0}), Axis::Vertical, 0).content;
    // PopupAchievement::BuildCells makes one rung from this for each milestone.
    popup.m_AchievementPrefab = Template("Rank", BuildRung);
}

const RegisterTemplate kFollowerGain("Prefabs/UI/Common/PopupFollowerGain", BuildFollowerGain);
const RegisterTemplate kNewAchievement("Prefabs/UI/Common/PopupNewAchievement", BuildNewAchievement);
const RegisterTemplate kNextAchievement("Prefabs/UI/Common/PopupNextAchievement", BuildNextAchievement);
const RegisterTemplate kRankList("Prefabs/UI/Popup/PopupAchievement", BuildRankList);

}  // namespace

void PlayerAchievementPanel::Build(Node& root) {
    auto& panel = root.Add<PlayerAchievementPanel>();
    // On a node of 380 x 72 the insets give a card 380 - 44 = 336 wide and 72 + 6 = 78 high. It is
    // made a raycast target for the button on the root.
    kit::Card(root, "Card", Stretch(Insets{22, -2, 22, -4})).raycastTarget = true;
    kit::MakeButton(root, {panel, &PlayerAchievementPanel::OnClickOpenAchievementPopup});

    // UpdateUI shows either this group or AtTheTop, depending on whether there is a next rank.
    Node& climbing = kit::Group(root, "Climbing");
    panel.achievementHolder = climbing;
    const TextStyle title = kit::kBody.Size(20).OneLine();
    panel.txtCurrentTitle =
        kit::Label(climbing, "Current", TopLeft(130, 18).Size(116, 26), {}, title.Align(HAlign::Left));
    panel.txtNextTitle = kit::Label(climbing, "Next", TopRight(130, 18).Size(116, 26), {},
                                    title.Align(HAlign::Right).Colored(kit::kMauve));
    panel.progressFiller = kit::ProgressBar(climbing, "Bar", Bottom(25).Size(246, 32), Tone::Pink);
    panel.txtFollowerProgress = kit::Label(climbing, "Progress", Bottom(26).Size(200, 30), {}, title);
    panel.imgCurrentAchievement = Badge(climbing, "CurrentBadge", Left(32).Size(82));
    // Shares the next badge's spot and stays hidden until PlayAnimAchievementUnlocked switches it
    // on, which also fires the burst.
    panel.blinkAnim = kit::Hidden(kit::Group(climbing, "Blink", Right(32)));
    kit::Rays(panel.blinkAnim, Center().Size(190));
    kit::SparkleBurst(panel.blinkAnim, "Burst", Center(), kit::Fire::OnEnable);
    panel.imgNextAchievement = Badge(climbing, "NextBadge", Right(32).Size(82));

    Node& top = kit::Group(root, "AtTheTop");
    panel.maxAchievementHolder = top;
    panel.imgMaxAchievement = Badge(top, "Badge", Left(40).Size(90));
    panel.txtMaxTitle = kit::Label(top, "Title", Stretch(Insets{90, 6, 50, 8}), {}, kit::kHeading.OneLine());
    kit::Sparkles(top, "Sparkles", Center().Size(340, 70));
}

}  // namespace scoop
