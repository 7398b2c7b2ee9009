#pragma once

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "foundation/text/language_utils.hpp"

namespace scoop {

class LiveChatComment;
class TextInput;

// The scrolling chat of a live: about one comment a second, from a pool that never grows. Viewers' donations among
// them pay their gold.
class LiveChat : public Component {
public:
    // How many later comments a comment survives.
    int m_MaxCommentShow = 2;
    float m_MoveUpSpeed = 0;
    bool m_PlayerSayFirst = false;
    bool m_AllowDonate = false;
    Ref<Node> m_CommentContainer;
    Template m_CommentTemplate;
    Ref<TextInput> m_InputField;
    std::vector<Ref<LiveChatComment>> m_CurrentCommentShow;

    void OpenLive();
    // The comments go on.
    void StopDonate() { m_DonateSchedule.Stop(); }
    void StopLive() { StopAllRoutines(); }
    // Also hides the comments.
    void Clear();

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    // Queues what the player has typed.
    void UploadComment();
    // Posts at once, if a comment is free.
    void InsertPlayerComment(const std::string& playercmt);

    void Awake() override;

protected:
    virtual Routine IOpenLive();
    // Writes an opening line if one is due, and says whether it did. Asked only with m_PlayerSayFirst.
    virtual bool WriteOpening(LiveChatComment& comment);
    // The text of a term that is the prefix and a random number from first to last, cut to fit a line.
    std::string RandomLine(const std::string& prefix, int first, int last) const;

    LanguageCategory m_Category = LanguageCategory::Comment;
    // The numbers of the viewers' lines; the upper bound is excluded.
    int minCommentNum = 1;
    int maxCommentNum = 101;
    // Posted since the chat opened.
    int commentCount = 0;

private:
    // Moves the shown comments up and gives a free one, or null.
    LiveChatComment* MakeRoom();
    void Write(LiveChatComment& comment);
    void Post(LiveChatComment& comment);
    Routine StartDonate();

    bool incomingPlayerChat = false;
    bool incomingDonate = false;
    bool incomingPlayerThanksDonate = false;
    int incomingDonateGold = 0;
    std::string playerCmt;
    float timeScale = 1;
    int maxDonateTotal = 200;
    int minDonateAmount = 50;
    int maxDonateTime = 3;
    int totalDonateAmount = 0;
    RoutineHandle m_DonateSchedule;
};

}  // namespace scoop
