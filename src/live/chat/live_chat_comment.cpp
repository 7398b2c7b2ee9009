/*
 * Shows one pooled chat line and carries it from posting to retirement. A setter fills the plain
 * or the donation layout and picks the avatar; StartComment then makes the line active and, for a
 * donation, schedules the payment. Each MoveUp uses up a turn, until the line fades and is freed
 * for reuse. The setter has to come first, because StartComment goes by the donation state and
 * amount it leaves behind.
 */
#include "live/chat/live_chat_comment.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_gold.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void LiveChatComment::ShowLayout(bool donation, const Node& avatar) {
    isDonate = donation;
    m_NormalComment->SetActive(!donation);
    m_DonateComment->SetActive(donation);
    // The avatar is recognised by its address, so it must be one of these three nodes; with
    // another, all three would be hidden.
    for (const Ref<Node>& candidate : {m_OtherAvatar, m_PlayerAvatar, m_CustomAvatarObject})
        candidate->SetActive(candidate.Get() == &avatar);
    if (m_OtherAvatar.Get() == &avatar) m_NPCAvatar->picture = GameResourceManager::getInstance().GetRandomAvatar();
}

void LiveChatComment::ShowMessage(const std::string& msg, const Node& avatar, Color frameColor) {
    ShowLayout(false, avatar);
    m_Text->SetText(msg);
    m_CommentFrame->color = frameColor;
}

void LiveChatComment::SetComment(const std::string& msg, bool isPlayer) {
    if (!isPlayer) return ShowMessage(msg, *m_OtherAvatar, npcColor);
    ShowMessage(msg, *m_PlayerAvatar, playerColor);
    // Dressed again for each line, as the player's skin may have changed since this comment was
    // last used.
    DressStreamer(*m_PlayerRig, PlayerSkin());
}

void LiveChatComment::SetComment(const std::string& msg, const RigData& rigData, const std::string& skinName,
                                 Color frameColor) {
    ShowMessage(msg, *m_CustomAvatarObject, frameColor);
    m_CustomAvatar->SetData(rigData);
    WearSkin(*m_CustomAvatar, skinName);
    m_CustomAvatar->SetAnimation(0, "idle", true);
}

void LiveChatComment::SetCommentDonate(const std::string& msg, int gold) {
    SoundConfig::getInstance().PlaySoundMessage();
    ShowLayout(true, *m_OtherAvatar);
    m_DonateText->SetText(msg);
    m_GoldDonate->SetText(std::to_string(gold));
    goldDonate = gold;
    SoundConfig::getInstance().PlaySoundMessage();
}

void LiveChatComment::StartComment(int turn) {
    m_IsActive = true;
    // Has to come first: it sets m_TurnLeft to zero and stops all routines, which would undo the
    // turn count and the payment below.
    ResetData();
    m_TurnLeft = turn;
    if (!isDonate) return;
    InGameManager::VibrateDevice_Pop();
    StartRoutine(Donate(goldDonate));
}

void LiveChatComment::MoveUp(float posMove) {
    constexpr float kSeconds = 0.5f;
    // Started with 3 turns, a line is left with 2, 1 and 0 by the next three calls, fading on the
    // third, and the fourth ends it.
    if (--m_TurnLeft < 0) return EndComment();
    moveTween.Kill(true);
    // The target is measured from where the line stands now, so the earlier rise is dealt with
    // first. With a step of 52, a line resting at 52 goes to 104.
    moveTween = tween::LocalMoveY(GetNode(), GetNode().LocalPosition().y + posMove, kSeconds).SetSpeed(timeScale);
    if (m_TurnLeft == 0) fadeTween = tween::Fade(m_CanvasGroup, 0, kSeconds).SetSpeed(timeScale);
}

void LiveChatComment::ResetData() {
    StopMotion();
    m_TurnLeft = 0;
    // The last use may have ended faded out. The fade is already stopped here, so it cannot lower
    // the alpha again.
    m_CanvasGroup->alpha = 1;
}

void LiveChatComment::EndComment() {
    m_IsActive = false;
    // This also cancels a Donate that is still waiting, so a donation ended within its first half
    // second pays nothing.
    StopMotion();
    SetActive(false);
}

void LiveChatComment::StopMotion() {
    moveTween.Kill();
    fadeTween.Kill();
    StopAllRoutines();
}

void LiveChatComment::SetTimeScale(float scale) {
    timeScale = m_UIAnim->m_TimeScale = scale;
    // Motions already under way change speed too; later ones take timeScale when they start.
    moveTween.SetSpeed(scale);
    fadeTween.SetSpeed(scale);
}

Routine LiveChatComment::Donate(int gold) {
    co_await Seconds(0.5);
    PayLiveGold(gold, "viewer_donate_comment", m_GoldDonate->GetNode(), m_GoldDonate->GetNode(), 100);
}

}  // namespace scoop
