#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class CanvasGroup;
class Rig;
class Text;

// What the five hand steps of a roll share: the guide line and the tutorial hand. A step begins by showing its node,
// reports once that it is done, and ends by hiding its node.
class RollStepController : public Component {
public:
    Ref<Node> m_TutHand;
    Ref<Rig> m_TutAnim;
    Ref<Text> m_SelectionGuideText;
    Ref<CanvasGroup> m_SelectionGuideCanvasGroup;

    virtual void BeginStep();
    virtual void EndStep();
    virtual void ResetData();

    // A term of Gameplay, which fades in after half a second.
    void ShowSelectionGuideText(const std::string& code);
    void HideSelectionGuideText();

protected:
    // Neither shows or hides the hand.
    void PointHand(Vec2 at);
    void SlideHand(Vec2 from, Vec2 to);
    void ShowHand(bool shown);
    void DismissHand();
};

// Plays an animation of the tray once, and calls onCue at each of its "SFX" events, counted from 0.
Routine PlayOnTray(Ref<Rig> tray, std::string animation, std::function<void(int cue)> onCue);

}  // namespace scoop
