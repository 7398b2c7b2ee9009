#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

// Components that play a rig by themselves.

class Rig;

// Replays the animation that the rig began with, every few seconds of game time.
class FXShine : public Component {
public:
    Ref<Rig> m_AnimShine;
    float m_TimeSchedule = 3;

    void StartEffect();

    void Awake() override;
    void Start() override { StartEffect(); }

private:
    std::string m_AnimName;
    Tween m_Replay;
};

// Plays an opening and then a loop, or just one of the two, on a rig in the world and one in the interface.
class AutoLoopAnim : public Component {
public:
    Ref<Rig> skeletonAnimation, skeletonGraphic;
    std::string anim_start, anim_loop;
    bool playBoth = true;
    bool onlyPlayStart = false;
    bool onlyPlayIdle = false;

    void PlayAnim();

    void Start() override { PlayAnim(); }
};

// Loops one animation on each track.
class RigViewPlayer : public Component {
public:
    Ref<Rig> m_Animation;
    std::vector<std::string> m_AnimationNames;

    void Start() override;
};

// Plays an animation and says, once, when it has ended.
class LogoAnim : public Component {
public:
    Ref<Rig> skelGraphic;

    void ShowAnim(const std::string& animName, Action OnFinish);
    void SetRepeatAnim(const std::string& animName);
    void ShowAnimAndRepeat(const std::string& firstAnim, const std::string& nextAnim);

    void Start() override;

private:
    Action OnAnimFinish;
};

}  // namespace scoop
