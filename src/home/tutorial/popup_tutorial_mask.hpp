#pragma once

#include "data/records/tutorial_config.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Button;
class Dimmer;
class Text;

// Darkens all but a tutorial step's target, and passes a press on the hole to the target's button. Only a Click step
// shows it; a Speak step writes on it.
class PopupTutorialMask : public SingletonPopup<PopupTutorialMask> {
public:
    static inline bool m_IsTutShowing = false;

    static PopupTutorialMask& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Tutorial/PopupTutorialMask");
    }

    Ref<Dimmer> mask;
    Ref<Node> btnMask, btnSkip, btnContinue, textHolder;
    // Each is named "anim_" and its position.
    std::vector<Ref<Node>> arrowList;
    Ref<Text> txtTutorialText;

    void ShowDelay(const TutorialAction& step, bool canSkip);
    using SingletonPopup::Show;
    void Show(Node& target);
    void Hide() override;
    void ClickButtonAction();
    void ClickContinue() { ClickButtonAction(); }
    void ClickNextSpeak();
    void Skip();
    void Next();

    void LateUpdate() override;

private:
    void DoShow(const TutorialAction& step, bool canSkip);
    void ShowArrow(TutorialActionArrowPosition position);
    void AfterAMoment(Action next);

    // None between two steps, when taps count for nothing.
    TutorialActionType m_Shown = TutorialActionType::None;
    Ref<Button> button_reference;
    RoutineHandle m_Pending;
};

}  // namespace scoop
