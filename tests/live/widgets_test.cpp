/*
 * Tests the smaller parts of a live one at a time: the chat, the reward multiplier at the end, the
 * request card and the line components. Each is built on the fixture's canvas and driven by its
 * own calls, with steps and waits moving the time along. The chat tests look into its list of
 * comments, where unused ones stay for the next message, so being active matters more than being
 * in the list.
 */
#include "engine/render/image.hpp"
#include "engine/render/line.hpp"
#include "icecream/request/request_views.hpp"
#include "live/chat/chat_view.hpp"
#include "live/chat/live_chat_comment.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/ending/popup_end_live_supermarket.hpp"
#include "live/lines/line_components.hpp"
#include "live/live_test.hpp"

namespace scoop {
namespace {

// The text of the comment that was posted last.
std::string Newest(const LiveChat& chat) {
    // The newest comment is the active one at the origin of its parent. A donation shows its
    // amount in a different text from a typed line, so that one is read when the donation part is
    // active.
    for (const Ref<LiveChatComment>& comment : chat.m_CurrentCommentShow)
        if (comment->IsActive() && comment->GetNode().LocalPosition() == Vec2(0))
            return (comment->m_DonateComment->IsActive() ? comment->m_GoldDonate : comment->m_Text)->GetText();
    return {};
}

TEST_F(LiveTest, TheChatThanksForADonationBeforeATypedLineAndPaysTwo) {
    LiveChat& chat = BuildChat(canvas, Left(12));
    chat.m_AllowDonate = true;
    chat.m_InputField = kit::TextField(canvas, "Field", Bottom(100));
    const std::int64_t gold = Saved().gold;
    chat.OpenLive();
    // The first donation is either 50 or 100, so its amount is read from the screen and kept for
    // the sums below.
    ASSERT_TRUE(StepUntil([&] { return Newest(chat) == "50" || Newest(chat) == "100"; }, 6.2));
    const int first = std::stoi(Newest(chat));

    std::string line;
    // Each letter takes two bytes in UTF-8, so the line is 100 bytes long. The 72 bytes expected
    // below are 36 whole letters, with none cut in half.
    for (int i = 0; i < 50; ++i) line += "é";
    chat.m_InputField->SetText(line);
    chat.UploadComment();
    // After this wait the donation has been paid, but the typed line is still held back behind the
    // thanks. One second later it is the newest comment.
    Wait(1.5);
    EXPECT_EQ(Saved().gold, gold + first);
    EXPECT_FALSE(Newest(chat).starts_with("é"));
    Wait(1);
    EXPECT_EQ(Newest(chat), line.substr(0, 72));
    // Long enough for any further donations to arrive. The total grows by exactly 50, whatever the
    // first one was.
    Wait(70);
    EXPECT_EQ(Saved().gold, gold + first + 50);
}

TEST_F(LiveTest, TheChatOpensWithTheStreamerEachLiveAndReusesItsComments) {
    LiveChat& chat = BuildChat(canvas, Left(12));
    chat.m_PlayerSayFirst = true;
    const auto streamerLines = [&] {
        return std::ranges::count_if(chat.m_CurrentCommentShow, [](const Ref<LiveChatComment>& comment) {
            // Both flags are needed: a comment waiting for reuse may still have its avatar
            // switched on from its last message.
            return comment->m_IsActive && comment->m_PlayerAvatar->IsActiveSelf();
        });
    };
    for (int live = 1; live <= 2; ++live) {
        SCOPED_TRACE(live);
        chat.OpenLive();
        Step(2);
        EXPECT_EQ(streamerLines(), 1);
        std::ptrdiff_t mostShown = 0;
        // Five seconds at 60 frames each. The peak has to be taken per frame, because the number
        // shown rises to one above the limit only for a while.
        for (int frame = 0; frame < 5 * 60; ++frame) {
            mostShown = std::max(mostShown, std::ranges::count(chat.m_CurrentCommentShow, true,
                                                               [](const auto& c) { return c->m_IsActive; }));
            Step();
        }
        EXPECT_EQ(mostShown, chat.m_MaxCommentShow + 1);
        EXPECT_EQ(streamerLines(), 0) << "she opens once";
    }
    // The list did not grow with the second live: two more than the limit serve both.
    EXPECT_EQ(std::ssize(chat.m_CurrentCommentShow), chat.m_MaxCommentShow + 2);
}

TEST_F(LiveTest, TheMultipliersBandsCloseOnTheirRight) {
    const auto claim = PopupEndLiveSupermarket::OpenAsync({});
    auto& bar = player.Find<MissionEndGoldMultiplier>();
    // Markers are numbered from 1 in the table below, the array from 0.
    const auto at = [&](int marker) { return bar.milestones[marker - 1]->AnchoredPosition().x; };
    // A marker belongs to the band on its left. Exactly at marker 3 the multiplier is 4, and one
    // unit further it is 5. The values rise to 5 and fall back to 2 past marker 6.
    const std::pair<float, int> cases[] = {{-9, 2},    {at(1), 2},     {at(1) + 1, 3}, {at(3), 4},     {at(3) + 1, 5},
                                           {at(4), 5}, {at(4) + 1, 4}, {at(6), 3},     {at(6) + 1, 2}, {9000, 2}};
    Wait(1);
    player.Shot("live/end_supermarket");
    for (const auto& [x, multiplier] : cases) {
        // No frame passes between placing the arrow and deciding, so its own movement cannot shift
        // the result. With a base of 200, a multiplier of 5 reads "1000".
        bar.arrowOBJ->SetAnchoredPosition({x, 0});
        bar.DecideNumber();
        EXPECT_EQ(player.Read("ClaimAdButton"), std::to_string(200 * multiplier)) << x;
    }
    EXPECT_EQ(Saved().data.play_ice_cream_mode_count.Get("SuperMarket"), 1);
    EXPECT_FALSE(claim.IsDone());
}

TEST_F(LiveTest, TheRequestCardKeepsItsIceCreamInsideAndItsTopFirst) {
    RecommendIceCreamObject& card = BuildRequestCard(canvas, "Card", Center());
    const Rect frame = card.canvas->WorldRect();
    struct Case {
        float y, height, top;
    };
    // The card keeps a margin of 2 at its edges. A 60 high picture centred on the top edge would
    // reach 30 beyond it and is moved down to 2 below. One that is too tall for both ends is
    // aligned at the top.
    const Case cases[] = {
        {frame.max.y, 60, frame.max.y - 2},                        // Out at the top.
        {frame.min.y, 60, frame.min.y + 2 + 60},                   // Out at the bottom.
        {frame.Center().y, 60, frame.Center().y + 30},             // Inside.
        {frame.Center().y, frame.Size().y + 40, frame.max.y - 2},  // Out at both ends.
    };
    for (const Case& row : cases) {
        Node& iceCream = kit::Group(canvas, "IceCream", Center());
        iceCream.SetPosition({frame.Center().x, row.y});
        const Image& picture = kit::Panel(iceCream, "Scoop", Center().Size(60, row.height), "circle");
        card.FixIceCreamPosition(iceCream);
        const Rect moved = picture.GetNode().WorldRect();
        EXPECT_NEAR(moved.max.y, row.top, 0.01f) << row.y << " " << row.height;
        // The height must stay the same, so the ice cream is moved and not scaled to fit.
        EXPECT_NEAR(moved.Size().y, row.height, 0.01f);
        iceCream.SetActive(false);
    }
}

TEST_F(LiveTest, LinesFollowChildrenAndScroll) {
    Node& path = canvas.AddChild("Path");
    auto& line = path.Add<Line>();
    auto& follower = path.Add<ChildPathLine>();
    follower.m_Line = line;
    const Node& stop = path.AddChild("Stop", Center(30, 40));
    // Replaces the line's points with the world positions of the children, here the single stop.
    follower.GetHintPos();
    EXPECT_EQ(line.points, std::vector{stop.Position()});
    // This node is given the scrolling component without a Line beside it, which must not break
    // the update.
    canvas.AddChild("Bare").Add<MovingTextureOffset>();
    Wait(2);
    EXPECT_NEAR(line.textureOffset.x, 0.5f, 0.01f);

    auto& ring = path.Add<UICircularLineRenderer>();
    ring.m_Line = line;
    ring.CreatePoints();
    // Stops the test here if the count is wrong, since back() needs at least one point. The ring
    // has replaced the stop's point with 51 of its own, and the last x is 10 * sin 20°, about
    // 3.42.
    ASSERT_EQ(line.points.size(), 51);
    EXPECT_NEAR(line.points.back().x, 10 * std::sin(Radians(20)), 0.001f);
}

}  // namespace
}  // namespace scoop
