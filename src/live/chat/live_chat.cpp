/*
 * Posts comments at a steady pace from a fixed pool and decides who speaks next. The main loop
 * raises the shown comments, takes a free one, writes it and starts it. Typed lines and donations
 * mostly do not post themselves: they set flags, which the loop uses up one per turn in a fixed
 * priority. A second routine raises the donation flag on its own schedule. Awake has to run before
 * OpenLive, because it fills the pool and reads the donation limits that opening copies.
 */
#include "live/chat/live_chat.hpp"

#include "content/config/my_firebase.hpp"
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/render/font/markup.hpp"
#include "engine/ui/text_input.hpp"
#include "live/chat/live_chat_comment.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

// Counts tokens and not bytes, so each is kept or dropped whole. A text of 36 tokens comes back
// unchanged; one of 40 keeps its first 36 and gets the mark in addition to them.
std::string CutToLine(const std::string& text, const std::string& mark) {
    constexpr size_t kLongestLine = 36;
    const std::vector<MarkupToken> characters = Tokenize(text, false);
    if (characters.size() <= kLongestLine) return text;
    std::string kept;
    for (size_t i = 0; i < kLongestLine; ++i) kept += characters[i].source;
    return kept + mark;
}

}  // namespace

void LiveChat::Awake() {
    minCommentNum = TravinFirebase_RemoteConfig::GetConfigInt("min_comment_num", 1);
    maxDonateTotal = TravinFirebase_RemoteConfig::GetConfigInt("max_comment_donate_total", 200);
    minDonateAmount = TravinFirebase_RemoteConfig::GetConfigInt("min_comment_donate_amount", 50);
    maxDonateTime = TravinFirebase_RemoteConfig::GetConfigInt("max_comment_donate_time", 3);
    // With m_MaxCommentShow at 3 the pool holds 5: the newest comment and the three before it can
    // be active together, and one is spare.
    for (int i = 0; i < m_MaxCommentShow + 2; ++i) {
        auto& comment = m_CommentTemplate.Instantiate<LiveChatComment>(m_CommentContainer.Get());
        comment.SetActive(false);
        // A scale set before the pool existed reached no comment, so it is applied here.
        comment.SetTimeScale(timeScale);
        m_CurrentCommentShow.emplace_back(comment);
    }
}

void LiveChat::OpenLive() {
    // Stops the loops of an earlier live, which would otherwise go on posting beside the new ones.
    Clear();
    commentCount = 0;
    incomingPlayerChat = incomingDonate = incomingPlayerThanksDonate = false;
    totalDonateAmount = maxDonateTotal;
    StartRoutine(IOpenLive());
    if (m_AllowDonate) m_DonateSchedule = StartRoutine(StartDonate());
}

void LiveChat::Clear() {
    StopAllRoutines();
    for (const Ref<LiveChatComment>& comment : m_CurrentCommentShow) comment->EndComment();
}

void LiveChat::SetTimeScale(float scale) {
    timeScale = scale;
    for (const Ref<LiveChatComment>& comment : m_CurrentCommentShow) comment->SetTimeScale(scale);
}

// Only one line waits at a time: a second upload before the loop has written the first replaces
// it. An empty field leaves the waiting line alone.
void LiveChat::UploadComment() {
    if (!m_InputField || m_InputField->GetText().empty()) return;
    incomingPlayerChat = true;
    playerCmt = m_InputField->GetText();
    m_InputField->SetText("");
}

// Goes around the queue. The line is neither cut to length nor counted in commentCount, so an
// opening line that is due still comes after it.
void LiveChat::InsertPlayerComment(const std::string& playercmt) {
    LiveChatComment* comment = MakeRoom();
    if (!comment) return;
    comment->SetComment(playercmt, true);
    Post(*comment);
}

LiveChatComment* LiveChat::MakeRoom() {
    LiveChatComment* firstFree = nullptr;
    for (const Ref<LiveChatComment>& comment : m_CurrentCommentShow) {
        if (comment->m_IsActive) comment->MoveUp(m_MoveUpSpeed);
        // Tested again after MoveUp, which may have just ended this comment and so freed it for
        // the same round.
        if (!comment->m_IsActive && !firstFree) firstFree = comment.Get();
    }
    return firstFree;
}

Routine LiveChat::IOpenLive() {
    for (;;) {
        const Ref<LiveChatComment> comment = MakeRoom();
        co_await NextFrame();
        // InsertPlayerComment may have taken the same free comment during the frame just waited.
        // Without this check its line would be overwritten at once; with it, the loop skips a
        // turn.
        if (comment && !comment->m_IsActive) {
            Write(*comment);
            Post(*comment);
            ++commentCount;
        }
        // At a scale of 2 the pause is half a second.
        co_await Seconds(1 / timeScale);
    }
}

bool LiveChat::WriteOpening(LiveChatComment& comment) {
    if (commentCount > 0) return false;
    comment.SetComment(RandomLine("cmt_start_", 1, 2), true);
    return true;
}

void LiveChat::Write(LiveChatComment& comment) {
    if (m_PlayerSayFirst && WriteOpening(comment)) return;
    // Each exchange clears only the flag it tests, and flags further down wait for a later turn. A
    // donation and a typed line that are pending together come out as donation, thanks, typed
    // line.
    if (std::exchange(incomingDonate, false)) {
        comment.SetCommentDonate(RandomLine("cmt_donate_", 1, 5), incomingDonateGold);
        incomingPlayerThanksDonate = true;
    } else if (std::exchange(incomingPlayerThanksDonate, false)) {
        comment.SetComment(RandomLine("cmt_user_thankyou_", 1, 3), true);
    } else if (std::exchange(incomingPlayerChat, false)) {
        comment.SetComment(CutToLine(playerCmt, ""), true);
    } else {
        // RandomLine includes its last number while maxCommentNum is excluded, hence the minus
        // one: by default the terms run up to cmt_npc_100.
        comment.SetComment(RandomLine("cmt_npc_", minCommentNum, maxCommentNum - 1), false);
    }
}

std::string LiveChat::RandomLine(const std::string& prefix, int first, int last) const {
    const std::string term = prefix + std::to_string(Random::Range(first, last + 1));
    return CutToLine(LanguageUtils::GetLocalizeShort(term, m_Category), "...");
}

void LiveChat::Post(LiveChatComment& comment) {
    // A reused comment still stands where it last rose to.
    comment.GetNode().SetLocalPosition(Vec2(0));
    comment.SetActive(true);
    comment.StartComment(m_MaxCommentShow);
}

Routine LiveChat::StartDonate() {
    co_await Seconds(5);
    const float pause = MyFirebase::GetRemoteConfigFloat("comment_donate_cd", 30);
    // With the default limits, 3 left gives 50 or 100 gold and 2 left gives 50; at 1 left the
    // amount is 200 - 200 = 0 and the routine ends.
    for (int left = maxDonateTime; left > 0; --left) {
        // The budget counts as spent from the start, so the last planned donation comes to nothing.
        const int gold = left == 1 ? maxDonateTotal - totalDonateAmount : minDonateAmount * Random::Range(1, left);
        if (gold <= 0) co_return;
        incomingDonateGold = gold;
        incomingDonate = true;
        co_await Seconds(pause / timeScale);
    }
}

}  // namespace scoop
