/*
 * Sets up the chat for two streamers and writes its first two lines itself, the first as the
 * player and the second as the partner, in her look and colour.
 */
#include "modes/collaboration/live/collab_live_chat.hpp"

#include "live/chat/live_chat_comment.hpp"
#include "modes/collaboration/popup_collaboration.hpp"

namespace scoop {

void Collab_LiveChat::Awake() {
    LiveChat::Awake();
    // Set after the base's Awake, so that nothing it does can overwrite these values.
    m_Category = LanguageCategory::Collaboration;
    minCommentNum = 1;
    maxCommentNum = 51;
}

bool Collab_LiveChat::WriteOpening(LiveChatComment& comment) {
    if (commentCount == 0) comment.SetComment(RandomLine("cmt_start_player_", 1, 2), true);
    if (commentCount == 1) {
        const CollaboratorData& partner = PopupCollaboration::getInstance().GetCollaboratorData();
        comment.SetComment(RandomLine("cmt_start_collaborator_", 1, 2), partner.rigData, partner.skinName,
                           collaboratorColor);
    }
    // True for counts 0 and 1, whose lines are written above. From 2 on the comment is left
    // untouched.
    return commentCount < 2;
}

}  // namespace scoop
