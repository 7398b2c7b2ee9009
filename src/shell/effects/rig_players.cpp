/*
 * Starts rigs on their tracks and ties what follows to a timer or to the rig's own completion
 * event. The shine reads its animation's name in Awake, before Start clears the tracks, and each
 * run then books the next. The logo holds one pending callback, which is reported through the
 * handler that Start adds.
 */
#include "shell/effects/rig_players.hpp"

#include "engine/rig/rig.hpp"

namespace scoop {

void FXShine::Awake() { m_AnimName = m_AnimShine->CurrentName(); }

void FXShine::StartEffect() {
    m_AnimShine->ClearTracks();
    if (!m_AnimName.empty()) m_AnimShine->SetAnimation(0, m_AnimName, false);
    // A tween, so that the schedule goes on after the node has been hidden for a while.
    m_Replay.Kill();
    m_Replay = tween::DelayedCall(this, m_TimeSchedule, [this] { StartEffect(); });
}

void AutoLoopAnim::PlayAnim() {
    for (const Ref<Rig>& rig : {skeletonAnimation, skeletonGraphic}) {
        if (!rig) continue;
        if (playBoth || onlyPlayStart)
            rig->SetAnimation(0, anim_start, false);
        else if (onlyPlayIdle)
            rig->SetAnimation(0, anim_loop, true);
        // Queued behind the opening on track 0, so the loop takes over when the opening ends.
        // playBoth outranks the other two flags.
        if (playBoth) rig->AddAnimation(0, anim_loop, true);
    }
}

void RigViewPlayer::Start() {
    m_Animation->ClearTracks();
    for (int track = 0; track < std::ssize(m_AnimationNames); ++track)
        m_Animation->SetAnimation(track, m_AnimationNames[track], true);
}

void LogoAnim::Start() {
    skelGraphic->onComplete.Add(this, [this](TrackEntry&) {
        // The callback is emptied before it runs, so it can set a new one through ShowAnim, and
        // later completions of a loop report nothing.
        if (const Action finish = std::exchange(OnAnimFinish, nullptr)) finish();
    });
}

void LogoAnim::ShowAnim(const std::string& animName, Action OnFinish) {
    OnAnimFinish = std::move(OnFinish);
    skelGraphic->SetAnimation(0, animName, false);
}

void LogoAnim::SetRepeatAnim(const std::string& animName) {
    // No blending: the loop cuts in at once.
    skelGraphic->SetAnimation(0, animName, true).mixDuration = 0;
    OnAnimFinish = nullptr;
}

void LogoAnim::ShowAnimAndRepeat(const std::string& firstAnim, const std::string& nextAnim) {
    ShowAnim(firstAnim, [this, nextAnim] { SetRepeatAnim(nextAnim); });
}

}  // namespace scoop
