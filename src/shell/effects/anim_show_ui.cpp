/*
 * Brings UI elements in by growing or sliding. Capture records the resting pose and derives a
 * hidden one, SnapTo jumps to either, and TweenTo animates towards either. A start has to pass
 * MayStart, raises IS_ANIM_RUNNING, waits out the delay and then calls AnimShow. AnimShowUI
 * captures as part of a start, while AnimShowUI_Static must have captured beforehand and waits
 * with routines that OnDisable can stop.
 */
#include "shell/effects/anim_show_ui.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/settings/game_setting.hpp"

namespace scoop {
namespace {

Vec2 DirectionOf(AnimType type) {
    switch (type) {
        case AnimType::MoveLeft: return {-1, 0};
        case AnimType::MoveRight: return {1, 0};
        case AnimType::MoveUp: return {0, 1};
        case AnimType::MoveDown: return {0, -1};
        default: return Vec2(0);
    }
}

}  // namespace

bool AnimShowBase::MayStart(bool ignoreTimeScale) {
    return (ignoreTimeScale || Time::Scale() > 0) && GameSetting::getInstance().ANIM_UI;
}

void AnimShowBase::Capture(float distance) {
    m_FirstScale = GetNode().Scale();
    m_FirstPos = GetNode().AnchoredPosition();
    // For MoveLeft with a width of 200 and a distance of 1.2 this is (-240, 0). The hidden pose
    // subtracts it, so the element waits 240 to the right and travels left.
    m_DeltaMove = DirectionOf(m_AnimType) * GetNode().Size() * distance;
    SnapTo(false);
}

void AnimShowBase::SnapTo(bool shown) {
    if (m_AnimType == AnimType::Scale)
        GetNode().SetScale(shown ? m_FirstScale : Vec2(0));
    else
        GetNode().SetAnchoredPosition(shown ? m_FirstPos : m_FirstPos - m_DeltaMove);
}

Tween AnimShowBase::TweenTo(bool shown, Ease ease) {
    if (m_AnimType == AnimType::None) return {};
    const Tween motion =
        m_AnimType == AnimType::Scale
            ? tween::Scale(GetNode(), shown ? m_FirstScale : Vec2(0), m_TimeAnim)
            : tween::AnchoredMove(GetNode(), shown ? m_FirstPos : m_FirstPos - m_DeltaMove, m_TimeAnim);
    return motion.SetEase(ease).SetUnscaled();
}

void AnimShowBase::Complete() {
    IS_ANIM_RUNNING = false;
    OnAnimShowDone();
}

void AnimShowUI::StartAnim(bool ignoreTimeScale) {
    if (!MayStart(ignoreTimeScale)) return;
    // A pose taken halfway through a slide would become the new resting place, hence no capture
    // while one runs.
    if (!IS_ANIM_RUNNING) InitData();
    IS_ANIM_RUNNING = true;
    if (m_ForceSetActive) SetActive(true);
    // The flag stays raised for Scale, so a second start skips Capture and needs the element put
    // back to 0 here.
    if (m_AnimType == AnimType::Scale) SnapTo(false);
    CallFuncDelay::CallFunc(m_DelayAnim, ignoreTimeScale, Guard([this] { AnimShow(); }));
}

void AnimShowUI::AnimShow() {
    TweenTo(true).SetSpeed(m_TimeScale);
    if (m_AnimType != AnimType::Scale) CallFuncDelay::CallFunc(m_TimeAnim, false, Guard([this] { Complete(); }));
}

void AnimShowUI_Static::InitData() {
    Capture(m_DeltaNum);
    isDataInited = true;
}

void AnimShowUI_Static::ResetData() {
    // Captures the present pose, so the element must stand at rest when this is called.
    InitData();
    // With animations off nothing would ever bring it out of the hidden pose.
    if (!MayStart(true)) SnapTo(true);
    StartAnim(true);
}

void AnimShowUI_Static::StartAnim(bool ignoreTimeScale) {
    // On the first activation OnEnable is refused here, until Start has captured the pose.
    if (!isDataInited || !MayStart(ignoreTimeScale) || IS_ANIM_RUNNING) return;
    IS_ANIM_RUNNING = true;
    if (m_ForceSetActive) SetActive(true);
    SnapTo(false);
    CallFuncDelay(m_DelayAnim, ignoreTimeScale, [this] { AnimShow(); });
}

void AnimShowUI_Static::AnimShow() {
    TweenTo(true);
    CallFuncDelay(m_TimeAnim, false, [this] { Complete(); });
}

void AnimShowUI_Static::AnimHide() {
    // Before its first frame it has no pose to return to yet, and with animations off it would never come back.
    if (!isDataInited || !MayStart(true)) return;
    SnapTo(true);
    TweenTo(false, m_AnimType == AnimType::Scale ? Ease::InBack : Ease::OutBack);
}

void AnimShowUI_Static::CallFuncDelay(float delay, bool ignoreTimeScale, Action action) {
    // An inactive element gets no routine, so Complete would not come and a raised flag would
    // block later starts.
    if (IsActive())
        After(ignoreTimeScale ? RealSeconds(delay) : Seconds(delay), std::move(action));
    else
        IS_ANIM_RUNNING = false;
}

void AnimShowUI_Static::OnDisable() {
    // Stopped routines do not reach Complete, so the flag is lowered by hand.
    IS_ANIM_RUNNING = false;
    StopAllRoutines();
}

}  // namespace scoop
