#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class BaseIceCream;
class CanvasGroup;
class Rig;
class Text;

// Shows off the finished ice cream, and what a perfect pour will earn. It closes by itself, behind the screen
// transition and up to two interstitials.
class IceCreamDoneScreen : public SingletonPopup<IceCreamDoneScreen> {
public:
    static IceCreamDoneScreen& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/IceCreamDoneScreen");
    }
    // Done once the popup has closed. The ice cream flies in from that position on the screen.
    static Task<> OpenAsync(const IceCreamCreationModel& iceCreamModel, Vec2 iceCreamPos, bool resultIceCream);

    Ref<Node> m_ZoomedPos, m_AnimMover, m_IceCreamContainer, m_ConeIceCreamContainer, m_PerfectBonus;
    Ref<CanvasGroup> m_BackgroundCanvasGroup;
    Ref<Rig> m_ResultAnim;
    Ref<Text> m_ResultText, m_TextGoldBonus;
    float m_OriginalScale = 1;
    float m_ZoomedScale = 1.15f;
    float m_BouncingScale = 1.2f;

    using SingletonPopup::Show;
    void Show(const IceCreamCreationModel& iceCreamModel, bool result, Vec2 iceCreamPos, Action callback);
    void OnClickDone();
    // Without an interstitial.
    void HidePopup();

private:
    void ShowIceCream(const IceCreamCreationModel& model);
    void ZoomFrom(Vec2 position);
    void CoverScreen();

    Ref<BaseIceCream> m_IceCream;
    Action ActionCallback;
};

}  // namespace scoop
