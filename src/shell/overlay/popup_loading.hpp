#pragma once

#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

class CanvasGroup;
class Text;

// Blocks input while something is awaited. The spinner and the message show only after half a second.
class PopupLoading : public SingleInstance<PopupLoading> {
public:
    static PopupLoading& getInstance();

    static void Show(const std::string& msg);
    // Hides by itself, even if it was shown again meanwhile.
    static void ShowWithDelay(const std::string& msg, float hideDelay);
    // These three do nothing before the overlay exists.
    static void Hide();
    static void GetInvisible();
    static void GetVisible();

    Ref<Text> m_LbMsg;
    Ref<Node> m_Root;
    Ref<Node> bgTransparent;
    Ref<CanvasGroup> m_CanvasGroup;

    void ShowWithMsg(const std::string& msg);
    void SetMsg(const std::string& msg);
    void HidePopup();

private:
    RoutineHandle showLoadingFXTask, hideTask;
};

}  // namespace scoop
