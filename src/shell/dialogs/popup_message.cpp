/*
 * Runs a single reusable message box. The static calls fill in its labels and actions, Open sets
 * which buttons show and what back does, and Show counts the showing and puts the box on screen.
 * The left, right and middle clicks, and a back press that stands for one of them, end in Press,
 * which runs the action and then closes the box unless it is kept open or was rewritten meanwhile.
 */
#include "shell/dialogs/popup_message.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/components/on_back_press_listener.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "shell/popup/ad_room.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

PopupMessage& PopupMessage::getInstance() { return InstanceOrLoad("Prefabs/UI/Common/PopupMessage", "PopupMessage"); }

void PopupMessage::Awake() {
    if (ClaimInstance()) OnBackPressListener::AddListenerForObject(GetNode(), [this] { OnBackPress(); });
}

void PopupMessage::Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                        Action onClickMiddle, bool disableHide) {
    getInstance().ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), disableHide);
}

void PopupMessage::Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                             Action onClickLeft, const std::string& lbRight, Action onClickRight,
                             ButtonPosition backPressPosition, bool disableHide) {
    // The title goes in afterwards because this overload leaves it alone. It is set as given,
    // without the upper-casing of the one-button form.
    Show2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), backPressPosition, disableHide);
    getInstance().m_LbTitle->SetText(title);
}

void PopupMessage::Show2Btns(const std::string& msg, const std::string& lbLeft, Action onClickLeft,
                             const std::string& lbRight, Action onClickRight, ButtonPosition backPressPosition,
                             bool disableHide) {
    getInstance().ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight),
                                backPressPosition, disableHide);
}

void PopupMessage::ShowNoInternet() { Show(LanguageUtils::GetNoInternetMsg(), LanguageUtils::GetNoInternetTitle()); }

void PopupMessage::ShowNoInternetWithRetry(Action retryAction, Action cancelAction) {
    // Back counts as cancel. The box stays open after either press, which leaves closing it
    // through HidePopup to the actions.
    Show2Btns(LanguageUtils::GetNoInternetMsg(), LanguageUtils::GetNoInternetTitle(),
              StringCase::ToUpper(LanguageUtils::GetLocalizeString("retry", "Retry")), std::move(retryAction),
              StringCase::ToUpper(LanguageUtils::GetLocalizeString("cancel", "Cancel")), std::move(cancelAction),
              ButtonPosition::Right, true);
}

void PopupMessage::ShowQuitGame() {
    constexpr auto kCommon = LanguageCategory::Common;
    // Cancel has no action, so pressing it just closes the box. Back is tied to the left button,
    // so a stray back press cancels instead of quitting.
    Show2Btns(LanguageUtils::GetLocalizeString("exit_game_msg", "Do you want to exit?", kCommon),
              LanguageUtils::GetLocalizeString("exit_cancel", "Cancel", kCommon), nullptr,
              LanguageUtils::GetLocalizeString("exit_now", "Exit Now", kCommon), Engine::RequestQuit,
              ButtonPosition::Left);
}

void PopupMessage::HidePopup() {
    PopupMessage& box = getInstance();
    // Makes Press ignore taps that arrive while the box is closing; the next Show clears it.
    box.m_Closing = true;
    box.Dismiss();
}

void PopupMessage::ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                               Action onClickMiddle, bool keepOpen) {
    m_LbMiddle->SetText(lbMiddle);
    m_OnClickMiddle = std::move(onClickMiddle);
    m_LbTitle->SetActive(!title.empty());
    if (!title.empty()) m_LbTitle->SetText(StringCase::ToUpper(title));
    // A box that must stay open ignores back, while an ordinary one treats it as a press of its
    // only button.
    Open(msg, false, keepOpen ? ButtonPosition::None : ButtonPosition::Middle, keepOpen);
}

void PopupMessage::ShowWith2Btns(const std::string& msg, const std::string& lbLeft, Action onClickLeft,
                                 const std::string& lbRight, Action onClickRight, ButtonPosition backPressPosition,
                                 bool keepOpen) {
    m_LbLeft->SetText(lbLeft);
    m_OnClickLeft = std::move(onClickLeft);
    m_LbRight->SetText(lbRight);
    m_OnClickRight = std::move(onClickRight);
    // Drops the action of an earlier one-button message, so that whatever it captured is not held
    // on to.
    m_OnClickMiddle = nullptr;
    Open(msg, true, backPressPosition, keepOpen);
}

void PopupMessage::Open(const std::string& msg, bool twoButtons, ButtonPosition backPressPosition, bool keepOpen) {
    m_LbMsg->SetText(msg);
    m_BtnLeft->SetActive(twoButtons);
    m_BtnRight->SetActive(twoButtons);
    m_BtnMiddle->SetActive(!twoButtons);
    m_ButtonClose->SetActive(!keepOpen);
    disableHide = keepOpen;
    m_BackPressPosition = backPressPosition;
    Show();
}

void PopupMessage::Show() {
    // Lets Press tell that another message came up during an action.
    ++m_ShowCount;
    m_Closing = false;
    Popup::Show();
    MakeRoomForAd("PopupMessage", *m_RectTransformMainPopup, *m_RectTransformPopup_PosNormal,
                  *m_RectTransformPopup_PosShowMRECBanner);
    PopupManager::Instance().AnnounceShow(GetNode());
}

// The action is taken by value because one that shows another message overwrites the member it
// came from while it is still running. If the count is 4 at the press, a plain action leaves it at
// 4 and the box closes; one that shows another message makes it 5 and the box stays.
void PopupMessage::Press(Action action) {
    if (m_Closing) return;
    const int show = m_ShowCount;
    if (action) RunCallback("message button", action);
    // An action that shows the next message has rewritten this box, which must then stay.
    if (!disableHide && show == m_ShowCount) HidePopup();
}

void PopupMessage::OnBackPress() {
    // Goes through the click handlers, so back follows the same closing rules as a tap.
    switch (m_BackPressPosition) {
        case ButtonPosition::Left: return OnClickLeft();
        case ButtonPosition::Right: return OnClickRight();
        case ButtonPosition::Middle: return OnClickMiddle();
        case ButtonPosition::None: return;
    }
}

}  // namespace scoop
