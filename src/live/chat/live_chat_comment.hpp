#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/rig/rig_data.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

class AnimShowUI;
class Rig;
class Text;

// One pooled line of the chat. It moves up once for each later comment and fades on its last turn. A donation pays its
// gold half a second after it appears.
class LiveChatComment : public Component {
public:
    Ref<Node> m_NormalComment, m_DonateComment;
    Ref<Node> m_OtherAvatar, m_PlayerAvatar, m_CustomAvatarObject;
    Ref<Image> m_NPCAvatar, m_CommentFrame;
    Ref<Rig> m_PlayerRig, m_CustomAvatar;
    Ref<Text> m_Text, m_DonateText, m_GoldDonate;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<AnimShowUI> m_UIAnim;
    Color playerColor, npcColor;
    bool m_IsActive = false;

    void SetComment(const std::string& msg, bool isPlayer);
    void SetComment(const std::string& msg, const RigData& rigData, const std::string& skinName, Color frameColor);
    void SetCommentDonate(const std::string& msg, int gold);

    void StartComment(int turn);
    void MoveUp(float posMove);
    void ResetData();
    // Frees and hides it.
    void EndComment();
    void SetTimeScale(float scale);

private:
    void ShowLayout(bool donation, const Node& avatar);
    void ShowMessage(const std::string& msg, const Node& avatar, Color frameColor);
    void StopMotion();
    Routine Donate(int gold);

    int m_TurnLeft = 0;
    float timeScale = 1;
    Tween moveTween, fadeTween;
    int goldDonate = 0;
    bool isDonate = false;
};

}  // namespace scoop
