#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Rig;

// The moving picture that presents a new feature. It starts over whenever it is shown.
class AnimUnlock : public Component {
public:
    Ref<Rig> m_Animation;
    // Until the announcement's title and buttons come.
    float m_AppearTime = 2;
    bool m_HaveAppear = true;
    // For a picture with the streamer in it, whose hair has variants.
    bool m_UseSkinForMainChar = false;

    virtual void PlayAnim();
    void OnEnable() override { PlayAnim(); }

protected:
    void WearHair();
    void PlayFromStart();
};

class AnimUnlock_Lunch : public AnimUnlock {
public:
    void PlayAnim() override { PlayFromStart(); }
};

// Five layers, and no entrance.
class AnimUnlock_Milktea : public AnimUnlock {
public:
    void PlayAnim() override;
};

}  // namespace scoop
