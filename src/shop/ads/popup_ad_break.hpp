#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

class Rig;
class Text;

// Announces an interstitial for two seconds, shows it, and blocks the pointer until it has faded away.
class PopupAdBreak : public SingleInstance<PopupAdBreak> {
public:
    static PopupAdBreak& getInstance() { return InstanceOrLoad("Prefabs/UI/Common/PopupAdBreak", "PopupAdBreak"); }
    static void ForceHide();

    Ref<Text> m_LbMsg;
    // The background holds the panel.
    Ref<Node> bgTransparent, m_Root;
    Ref<Rig> m_Anim;

    void SetMsg(const std::string& msg);
    // The callback comes with the interstitial's answer, as the panel begins to leave.
    void Show(const std::string& placement, std::function<void(bool success)> onHide);

private:
    void OnAdInterResult(bool success);

    std::function<void(bool)> m_OnHide;
    RoutineHandle hideTask;
};

}  // namespace scoop
