/*
 * Builds the node tree of a versus match and hands its parts to the controller and the two
 * characters that use them. BuildMatch lays down the backdrop, the stage, the score and the
 * controls. The stage must come before the controls, since the view button is bound to m_MyChar,
 * which BuildStage sets. The halves are built by the same code and mirrored by team, with TeamA,
 * the player, on the left.
 */
#include "live/versus/match/match_view.hpp"

#include "engine/render/effects.hpp"
#include "live/chat/chat_view.hpp"
#include "live/session/live_room.hpp"
#include "live/session/live_view.hpp"
#include "live/streamer/mukbang_character.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "live/versus/match/pk_live_controller.hpp"
#include "live/versus/match/pk_mukbang_character.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

using GameEnums::PlayTeam;

constexpr float kStreamerScale = 0.68f;
// The view button, with its glow at the widest, stands within the band.
constexpr float kControlsHeight = 220;
// Scales the touch area and the picture alike, so that they keep matching: 200 × 0.9 gives an area
// 180 wide.
constexpr float kViewButtonScale = 0.9f;
// Half of the design screen's width, less the chat's margin and the divider.
constexpr float kChatWidthInHalf = 300;

void BuildMeal(PKMukbangCharacter& side, Node& table) {
    constexpr float kCupDepth = -150;
    side.m_IceCreamContainer = kit::Group(table, "IceCream", Center(0, kCupDepth));
    side.m_IceCreamContainer->SetScale(0.5f);
    // Puts Enter on the outer side of each half and Exit towards the divider: -320 and 320 for
    // TeamA, 320 and -320 for TeamB.
    const float outward = side.m_Faction == PlayTeam::TeamA ? -320 : 320;
    side.m_EnterPos = kit::Marker(table, "Enter", Center(outward, kCupDepth));
    side.m_ExitPos = kit::Marker(table, "Exit", Center(-outward, kCupDepth));
    // Scaled with the streamer, so that the marker keeps to her mouth if her size changes: 236 ×
    // 0.68 is about 160 above the table's center.
    side.m_EatRect = kit::Marker(table, "Mouth", Center(0, 236 * kStreamerScale));

    const SpoonParts spoon = BuildSpoon(table);
    spoon.bowl.SetAnchoredPosition(Vec2(0));
    spoon.spoon.SetScale(kStreamerScale);
    side.m_Spoon = spoon.spoon;
    side.m_IceCreamBite = spoon.cream;
    side.m_SiroBite = spoon.syrup;
}

// One half of the stage.
PKMukbangCharacter& BuildSide(Node& stage, PlayTeam team, Ref<LiveRoom>& room) {
    const bool mine = team == PlayTeam::TeamA;
    Node& half = kit::Group(stage, mine ? "MySide" : "RivalSide");
    // TeamA spans 0 to 0.5 of the stage's width and TeamB 0.5 to 1, both at full height.
    half.SetAnchors({mine ? 0 : 0.5f, 0}, {mine ? 0.5f : 1, 1});
    // Cuts off at the divider whatever is wider than the half or moves out of it, which would
    // otherwise show on the other side.
    half.Add<RectMask>();
    auto& side = half.Add<PKMukbangCharacter>();
    // Must be set before BuildMeal, which reads it to place the Enter and Exit markers.
    side.m_Faction = team;

    const RoomParts parts = BuildRoom(half, Anchored({0.5f, 0.38f}));
    room = parts.room;
    side.m_BuffEffect = kit::Rays(parts.seats, Center(0, 250).Size(760)).GetNode();
    side.m_Character = BuildStreamer(parts.seats, "Streamer", 0, kStreamerScale);
    // Off for the rival, so that her ResetState doesn't put the player's saved skin on her. She is
    // dressed through SetSkin instead.
    side.m_Character->m_UsePlayerSkin = mine;
    BuildMeal(side, parts.table);

    side.m_ParticleEmoji = BuildReactions(parts.table, Center(mine ? -126 : 126, -60));
    // Narrow and short enough for the half, below the meal, and read at the size of any other chat.
    side.m_LiveChat = BuildChat(half, BottomLeft(6, 26), kChatWidthInHalf);
    side.m_LiveChat->m_MaxCommentShow = 2;
    return side;
}

void BuildStage(PKLiveController& match) {
    Node& stage = kit::Group(match, "Stage");
    // The stage gets the height that is left over: 220 is kept below it for the controls, and 212
    // above it for the time and the score.
    stage.SetOffsets({0, kControlsHeight}, {0, -212});
    match.m_MyChar = BuildSide(stage, PlayTeam::TeamA, match.m_MyRoom);
    match.m_OpponentChar = BuildSide(stage, PlayTeam::TeamB, match.m_EnemyRoom);
    const Placement divider{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}};
    // The plum strip lies under the white one and is 14 wide against 6, which leaves an edge of 4
    // on either side.
    kit::Fill(stage, "DividerEdge", divider.Size(14, 0), kit::kPlum);
    kit::Fill(stage, "Divider", divider.Size(6, 0), kWhite);
    kit::Fill(stage, "TopEdge", TopBand(5), kit::kPlum);
    kit::Fill(stage, "BottomEdge", BottomBand(5), kit::kPlum);
}

void BuildScore(PKLiveController& match) {
    match.m_TimeTxt = kit::Pill(match, "Time", Top(52, -20).Size(150, 52), "", "timer").label;
    Node& bar = kit::Panel(match, "Score", Top(138).Size(480, 56), VersusArt("score_rival")).GetNode();
    // Covers the whole bar and is filled from the left, so the part left unfilled shows the
    // rival's picture beneath.
    match.m_PKScoreBG = kit::Panel(bar, "Share", Stretch(), VersusArt("score_mine"));
    match.m_PKScoreBG->fillFrom = FillFrom::Left;
    match.m_Indicator = kit::Icon(bar, "Indicator", Left().Size(84), VersusArt("bolt")).GetNode();
    const TextStyle count = kit::kOutlined.Size(28).OneLine();
    match.m_MyViewTxt = kit::Label(bar, "MyViews", Left(92).Size(124, 44), {}, count);
    match.m_OpponentViewTxt = kit::Label(bar, "RivalViews", Right(92).Size(124, 44), {}, count);
    // Both portraits come with empty rigs, and need their data and a skin, as DressStreamer gives
    // them, before a head can show.
    match.m_MyRigAvatar = BuildPortrait(bar, "Me", Left(-24, -8).Size(96));
    match.m_EnemyRigAvatar = BuildPortrait(bar, "Rival", Right(-24, -8).Size(96));
    const TextStyle name = kit::kBody.Size(24).OneLine();
    match.m_MyName = kit::Label(bar, "MyName", Left(116, -50).Size(180, 32), {}, name);
    match.m_EnemyName = kit::Label(bar, "RivalName", Right(116, -50).Size(180, 32), {}, name);
}

void BuildControls(PKLiveController& match) {
    Node& controls = kit::Group(match, "Controls", BottomBand(kControlsHeight));
    match.m_BottomLayout = controls;
    kit::Bubble(controls, "Hint", Center(-208, 0).Size(184, 110), kit::Loc("PK/tap_hint", "Tap fast for views!"),
                kit::Tail::Right);
    Node& view = kit::Touchable(controls, "ViewButton", Center(0, 12).Size(200 * kViewButtonScale));
    kit::MakeTappable(view, {*match.m_MyChar, &PKMukbangCharacter::OnClickBtn});
    match.m_BtnAnimation =
        kit::Skeleton(view, "Picture", Center(), "Animation/Versus/View_Button", {}, kViewButtonScale);
    Particles& hearts = kit::HeartBurst(view, "Hearts", Center(0, 60).Size(80, 10));
    match.m_MyChar->m_OnClickBtn.Add(&hearts, [&hearts](PlayTeam) { hearts.Emit(2); });

    Node& rocket = kit::Touchable(controls, "BuffButton", Center(208, 0).Size(136));
    auto& buff = rocket.Add<PKBuffBtn>();
    match.m_BuffBtn = buff;
    kit::MakeButton(rocket, {buff, &PKBuffBtn::OnClickBlessingBtn});
    kit::Icon(rocket, "Disc", Stretch(), kit::Art::Toned("round", kit::Tone::Gold));
    kit::Icon(rocket, "Rocket", Center(0, 4).Size(104), VersusArt("rocket"));
    // Added after the rocket to shade it, and before the count, which stays clear on top.
    buff.m_ActiveImg = kit::Panel(rocket, "Active", Stretch(4), "circle", kit::kPlum.WithAlpha(0.5f));
    buff.m_ActiveImg->fillFrom = FillFrom::CounterClockwise;
    buff.m_TxtTimeLeft = kit::Pill(rocket, "Count", BottomRight(16, 14).Size(64, 44), "0", {}, kit::Tone::Berry).label;
}

}  // namespace

kit::Art VersusArt(const std::string& name) { return "Images/Versus/" + name; }

void BuildMatch(PKLiveController& match) {
    kit::Backdrop(match, kit::Tone::Lilac);
    BuildStage(match);
    BuildScore(match);
    BuildControls(match);
    // Built last, so that it dims the stage, the score and the controls alike.
    match.m_ReadyScreen = kit::Fill(match, "Countdown", Stretch(), kit::kPlum.WithAlpha(0.5f)).GetNode();
    // A copy of the style, so that the wide outline stays with this one word.
    TextStyle word = kit::kAmount.Size(104);
    word.outline = 10;
    match.m_ReadyText = kit::Label(match.m_ReadyScreen, "Word", Center().Size(600, 160), {}, word);
}

}  // namespace scoop
