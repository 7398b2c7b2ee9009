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
// transition and up to two interstitials. A subclass calls Present, and CoverScreen when it has shown enough.
class BaseDoneScreen : public SingletonPopupBase {
public:
    Ref<Node> m_ZoomedPos, m_AnimMover, m_IceCreamContainer, m_ConeIceCreamContainer, m_PerfectBonus;
    Ref<CanvasGroup> m_BackgroundCanvasGroup;
    Ref<Rig> m_ResultAnim;
    Ref<Text> m_ResultText, m_TextGoldBonus;
    float m_OriginalScale = 1;
    float m_ZoomedScale = 1.15f;
    float m_BouncingScale = 1.2f;

    void OnClickDone();
    // Without an interstitial.
    virtual void HidePopup();

protected:
    // The ice cream flies in from that position on the screen. The callback runs once the popup has closed.
    void Present(const IceCreamCreationModel& iceCreamModel, bool result, Vec2 iceCreamPos, Action callback);
    // Builds an ice cream of the session's kind in the holder that suits it, and hides the other holder.
    static BaseIceCream* BuildIceCream(const IceCreamCreationModel& model, Node& cupHolder, Node& coneHolder);
    // The mover has reached its zoomed size, and begins to bounce.
    virtual void OnArrived(Node& mover);
    void CoverScreen(const std::string& interstitialPlacement);

    Ref<BaseIceCream> m_IceCream;

private:
    void ZoomFrom(Vec2 position);

    Action ActionCallback;
};

// The done screen of an ice cream that is made alone.
class IceCreamDoneScreen : public SingletonPopup<IceCreamDoneScreen, BaseDoneScreen> {
public:
    static IceCreamDoneScreen& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Popup/IceCreamDoneScreen");
    }
    // Done once the popup has closed.
    static Task<> OpenAsync(const IceCreamCreationModel& iceCreamModel, Vec2 iceCreamPos, bool resultIceCream);

    using SingletonPopup::Show;
    void Show(const IceCreamCreationModel& iceCreamModel, bool result, Vec2 iceCreamPos, Action callback);
};

// The view's parts. The first begins a root and gives the background; the second adds the ice cream, which comes to
// stand at that place, the banner and the bonus.
Node& BuildDoneBackground(BaseDoneScreen& screen);
void BuildDoneForeground(BaseDoneScreen& screen, Vec2 standingPlace);

}  // namespace scoop
