#pragma once

#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

class CanvasGroup;
class Rig;
class Text;

// The ice-cream van that covers the screen while what lies beneath is swapped. All its delays are in real time.
class PopupScreenTransition : public SingleInstance<PopupScreenTransition> {
public:
    static constexpr float kAppearSeconds = 2.5f;

    static PopupScreenTransition& getInstance();
    // These three do nothing before the cover exists.
    static void ForceHide();
    static void GetInvisible();
    static void GetVisible();

    Ref<Text> m_LbMsg;
    Ref<Node> m_Root;
    Ref<Rig> m_Anim;
    Ref<Node> bgTransparent;
    Ref<CanvasGroup> m_CanvasGroup;

    // onAppearFinish runs once the screen is covered, onHide when the cover starts to leave: with autoHide that is
    // timeWait + 0.5 s later. A second Show replaces the first. The actions may outlive their caller: use Guard.
    void Show(float timeWait, Action onAppearFinish, Action onHide = {}, bool autoHide = true);
    void HidePopup(float delay);
    void SetMsg(const std::string& msg);

private:
    // Dropped if Show is called again meanwhile.
    void CallLater(float delay, void (PopupScreenTransition::*step)());
    // The van and its scenery come once their pictures are loaded, so that the frame in which they first show need not
    // wait for them; the blocker takes the touches meanwhile.
    Routine RevealWhenLoaded();
    void OnAppearFinish();
    void StartHiding();

    Action m_OnAppearFinish, m_OnHide;
    float m_TimeWait = 1;
    bool m_AutoHide = true;
    int m_ShowCount = 0;
    RoutineHandle hideTask;
    RoutineHandle m_Revealing;
};

}  // namespace scoop
