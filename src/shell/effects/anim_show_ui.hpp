#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

// A move is named for the way that the element travels as it comes in.
NAMED_ENUM(AnimType, None = -1, Scale, MoveLeft, MoveRight, MoveUp, MoveDown);

// Makes an element grow from nothing or slide in whenever it is enabled, also while the game is paused. Nothing starts
// while the player's ANIM_UI switch is off.
class AnimShowBase : public Component {
public:
    explicit AnimShowBase(AnimType type = AnimType::Scale, float delay = 0) : m_AnimType(type), m_DelayAnim(delay) {}

    AnimType m_AnimType;
    float m_DelayAnim;
    float m_TimeAnim = 0.35f;
    bool m_ForceSetActive = true;
    Event<> OnAnimShowDone;

    bool IsAnimRunning() const { return IS_ANIM_RUNNING; }

protected:
    static bool MayStart(bool ignoreTimeScale);
    // Takes the present pose for the shown one; the hidden one lies that many of its own sizes away.
    void Capture(float distance);
    void SnapTo(bool shown);
    // Empty for AnimType::None.
    Tween TweenTo(bool shown, Ease ease = Ease::OutBack);
    void Complete();

    bool IS_ANIM_RUNNING = false;

private:
    Vec2 m_FirstScale{1};
    // Anchored, so that the element keeps its place when the screen changes size.
    Vec2 m_FirstPos{0};
    Vec2 m_DeltaMove{0};
};

// For an element that appears once. It captures its pose at every start that finds it idle, and starts twice on its
// first activation. The Scale kind never completes.
class AnimShowUI : public AnimShowBase {
public:
    using AnimShowBase::AnimShowBase;

    float m_TimeScale = 1;

    void StartAnim(bool ignoreTimeScale = true);
    void InitData() { Capture(1.2f); }
    void AnimShow();
    // The element stays active.
    void AnimHide() { TweenTo(false).SetSpeed(m_TimeScale); }

    void OnEnable() override { StartAnim(true); }
    void Start() override { StartAnim(true); }
};

// For an element that is shown and hidden again and again. It captures its pose once, in its first frame, refuses to
// start while it runs, and drops a pending show when it is disabled.
class AnimShowUI_Static : public AnimShowBase {
public:
    using AnimShowBase::AnimShowBase;

    float m_DeltaNum = 1.2f;

    void StartAnim(bool ignoreTimeScale = true);
    void InitData();
    // For an element whose layout has changed.
    void ResetData();
    void AnimShow();
    // The element stays active.
    void AnimHide();
    void CallFuncDelay(float delay, bool ignoreTimeScale, Action action);

    void OnEnable() override { StartAnim(true); }
    void Start() override {
        if (!isDataInited) ResetData();
    }
    void OnDisable() override;

private:
    bool isDataInited = false;
};

}  // namespace scoop
