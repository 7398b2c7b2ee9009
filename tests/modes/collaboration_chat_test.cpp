/*
 * Runs the collaboration live chat in a stepped engine and checks who speaks when. The fixture
 * sets the collaborator's data and lets the player speak first; each test then opens the chat and
 * reads it back from m_CurrentCommentShow. One test walks from line to line with Next(), the other
 * waits fixed spans and compares all the lines on show.
 */
#include <set>

#include "engine/rig/rig_data.hpp"
#include "live/chat/chat_view.hpp"
#include "live/chat/live_chat_comment.hpp"
#include "live/live_test.hpp"
#include "modes/collaboration/live/collab_live_chat.hpp"
#include "modes/collaboration/popup_collaboration.hpp"

namespace scoop {
namespace {

std::string Term(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Collaboration);
}

// The line that was posted last, or null.
const LiveChatComment* Newest(const LiveChat& chat) {
    // The newest line is known by its place: active and at local position zero. While no line
    // rests there the result is null, which callers must expect.
    for (const Ref<LiveChatComment>& comment : chat.m_CurrentCommentShow)
        if (comment->IsActive() && comment->GetNode().LocalPosition() == Vec2(0)) return comment.Get();
    return nullptr;
}

std::string NewestText(const LiveChat& chat) {
    const LiveChatComment* comment = Newest(chat);
    return comment ? comment->m_Text->GetText() : "";
}

struct CollabChatTest : LiveTest {
    CollabChatTest() {
        PopupCollaboration::getInstance().SetCollaboratorData(
            {.name = "Mia",
             .skinName = "Luna",
             .rigData = RigData::Load("Animation/Main_Char/Vovuruze/Main_Char_Rig")});
        chat.m_PlayerSayFirst = true;
    }

    // The line that comes after the one shown, about a second later.
    std::string Next() {
        // Null before the first line, and then whatever line appears first counts. Lines are
        // compared by address, so a repeated text still counts as a new line.
        const LiveChatComment* shown = Newest(chat);
        EXPECT_TRUE(StepUntil([&] { return Newest(chat) && Newest(chat) != shown; }, 1.2));
        return NewestText(chat);
    }

    // Built before the constructor's body runs, which is why that body can already use it.
    Collab_LiveChat& chat = BuildChat<Collab_LiveChat>(canvas, Left(12));
};

TEST_F(CollabChatTest, ThePlayerGreetsThenThePartnerThenTheViewersTalkOfBoth) {
    const std::set<std::string> greetings{Term("cmt_start_player_1"), Term("cmt_start_player_2")};
    const std::set<std::string> partnerGreetings{Term("cmt_start_collaborator_1"), Term("cmt_start_collaborator_2")};
    std::set<std::string> viewerLines;
    for (int i = 1; i <= 50; ++i) viewerLines.insert(Term("cmt_npc_" + std::to_string(i)));

    // Opened twice, as a second stream does.
    for (int stream = 0; stream < 2; ++stream) {
        // Opening again must restart the whole order: greeting, reply, then viewers.
        chat.OpenLive();
        const std::string greeting = Next();
        EXPECT_TRUE(greetings.contains(greeting)) << greeting;
        EXPECT_TRUE(Newest(chat)->m_PlayerAvatar->IsActive());

        const std::string reply = Next();
        EXPECT_TRUE(partnerGreetings.contains(reply)) << reply;
        EXPECT_TRUE(Newest(chat)->m_CustomAvatarObject->IsActive());

        for (int line = 0; line < 5; ++line) {
            const std::string said = Next();
            EXPECT_TRUE(viewerLines.contains(said)) << said;
        }
    }
}

TEST_F(CollabChatTest, ATurnWithoutAFreeLineIsSkipped) {
    // Lines that outlive the pool leave no free one after four turns.
    chat.m_MaxCommentShow = 20;
    chat.OpenLive();
    Wait(4.5);
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Ref<LiveChatComment>& line : chat.m_CurrentCommentShow)
            if (line->m_IsActive) texts.push_back(line->m_Text->GetText());
        return texts;
    };
    const std::vector<std::string> full = shown();
    // Every pooled line is in use, so the turns that follow find none free.
    ASSERT_EQ(full.size(), chat.m_CurrentCommentShow.size());
    // Long enough for about three more turns. None may replace a text or change the order.
    Wait(3);
    EXPECT_EQ(shown(), full);
}

}  // namespace
}  // namespace scoop
