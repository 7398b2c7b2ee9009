#include "live/chat/chat_view.hpp"

#include "live/chat/live_chat_comment.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

constexpr float kLineHeight = 46;
// Of a line's width, what the avatar and the pill's ends take; and on a gift's line, the coin and the amount too.
constexpr float kAroundWords = 72;
constexpr float kAroundGift = 160;

// A pill that is as long as what it holds, with room for the avatar.
Image& BuildPill(Node& parent, const std::string& name, const kit::Art& art) {
    Image& pill = kit::Panel(parent, name, Center().Pivot(0, 0.5f).Size(200, kLineHeight), art);
    auto& row = pill.GetNode().Add<LinearLayout>(Axis::Horizontal, 6.0f);
    row.padding = {kLineHeight + 8, 0, 18, 0};
    row.fitContents = true;
    return pill;
}

// Words too long for the line keep a readable size and end in an ellipsis; a figure shrinks instead, and stays whole.
Text& BuildWords(kit::NodeArg pill, const std::string& name, Color color, float maxWidth, bool figure = false) {
    const TextStyle line = kit::kBody.Size(21).Colored(color);
    TextStyle style = figure ? line.OneLine() : line.Cut(kit::kSmallestText / line.size);
    style.markup = false;
    Text& words = kit::Label(pill, name, Center().Size(0, kLineHeight), {}, style);
    words.GetNode().Add<SizeFitter>().maxWidth = maxWidth;
    return words;
}

void BuildComment(Node& root, float width) {
    auto& comment = root.Add<LiveChatComment>();
    comment.m_CanvasGroup = root.Add<CanvasGroup>();
    comment.playerColor = kit::kBerry.WithAlpha(0.92f);
    comment.npcColor = kit::kPlum.WithAlpha(0.66f);
    Node& body = kit::Group(root, "Body", Center());
    // It waits a moment, for the line before it to make room.
    comment.m_UIAnim = body.Add<AnimShowUI>(AnimType::Scale, 0.15f);

    comment.m_CommentFrame = BuildPill(body, "Normal", "Images/Live/chat_line");
    comment.m_NormalComment = comment.m_CommentFrame->GetNode();
    comment.m_Text = BuildWords(comment.m_CommentFrame, "Text", kWhite, width - kAroundWords);

    Image& donation = BuildPill(body, "Gift", "Images/Live/chat_gift");
    comment.m_DonateComment = donation.GetNode();
    comment.m_DonateText = BuildWords(donation, "Text", kit::kPlum, width - kAroundGift);
    kit::Icon(donation, "Coin", Center().Size(34), "gold");
    comment.m_GoldDonate = BuildWords(donation, "Amount", kit::kPlum, 60, true);

    const Placement avatar = Center(kLineHeight / 2).Size(kLineHeight + 2);
    comment.m_NPCAvatar = kit::Avatar(body, "Viewer", avatar);
    comment.m_PlayerRig = BuildPortrait(body, "Player", avatar);
    comment.m_CustomAvatar = BuildPortrait(body, "Guest", avatar);
    comment.m_OtherAvatar = body.Find("Viewer");
    comment.m_PlayerAvatar = body.Find("Player");
    comment.m_CustomAvatarObject = body.Find("Guest");
    root.SetActive(false);
}

}  // namespace

void BindChat(LiveChat& chat, float width) {
    chat.m_MaxCommentShow = 3;
    chat.m_MoveUpSpeed = kLineHeight + 6;
    chat.m_CommentContainer = chat.GetNode();
    chat.m_CommentTemplate = Template("Comment", [width](Node& root) { BuildComment(root, width); });
}

}  // namespace scoop
