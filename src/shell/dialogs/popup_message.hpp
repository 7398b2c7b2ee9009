#pragma once

#include <string>

#include "foundation/single_instance.hpp"
#include "shell/popup/popup.hpp"

namespace scoop {

class Button;
class Text;

// The one message box, with one or two buttons. Showing it while it is open rewrites it. With disableHide it has no
// close button and stays open after every press, until HidePopup.
class PopupMessage : public SingleInstance<PopupMessage, Popup> {
public:
    enum class ButtonPosition { None, Left, Right, Middle };

    static PopupMessage& getInstance();

    // An empty title is hidden; any other is shown in upper case.
    static void Show(const std::string& msg, const std::string& title, const std::string& lbMiddle = "OK",
                     Action onClickMiddle = {}, bool disableHide = false);
    static void Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                          Action onClickLeft, const std::string& lbRight, Action onClickRight,
                          ButtonPosition backPressPosition, bool disableHide = false);
    // Leaves the title as it is.
    static void Show2Btns(const std::string& msg, const std::string& lbLeft, Action onClickLeft,
                          const std::string& lbRight, Action onClickRight, ButtonPosition backPressPosition,
                          bool disableHide = false);
    static void ShowNoInternet();
    static void ShowNoInternetWithRetry(Action retryAction, Action cancelAction);
    static void ShowQuitGame();
    static void HidePopup();

    Ref<Text> m_LbMsg, m_LbTitle;
    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;
    Ref<Button> m_BtnRight, m_BtnLeft, m_BtnMiddle, m_ButtonClose;
    Ref<Text> m_LbMiddle, m_LbLeft, m_LbRight;

    void Show() override;
    void OnClickLeft() { Press(m_OnClickLeft); }
    void OnClickMiddle() { Press(m_OnClickMiddle); }
    void OnClickRight() { Press(m_OnClickRight); }
    void OnBackPress();

    void Awake() override;

private:
    void ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                     Action onClickMiddle, bool keepOpen);
    void ShowWith2Btns(const std::string& msg, const std::string& lbLeft, Action onClickLeft,
                       const std::string& lbRight, Action onClickRight, ButtonPosition backPressPosition,
                       bool keepOpen);
    void Open(const std::string& msg, bool twoButtons, ButtonPosition backPressPosition, bool keepOpen);
    void Press(Action action);

    ButtonPosition m_BackPressPosition = ButtonPosition::None;
    Action m_OnClickRight, m_OnClickLeft, m_OnClickMiddle;
    bool disableHide = false;
    int m_ShowCount = 0;
    bool m_Closing = false;
};

}  // namespace scoop
