/*
 * Runs the overlay that blocks touches during a wait. The static methods act on the one shared
 * instance: Show creates it when needed, while the hiding and visibility calls only test for it.
 * The blocker goes up at once and the spinner follows through a delayed task; hiding takes the
 * blocker down through another, which the next show cancels.
 */
#include "shell/overlay/popup_loading.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/text.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

PopupLoading& PopupLoading::getInstance() { return InstanceOrLoad("Prefabs/UI/Common/PopupLoading", "PopupLoading"); }

void PopupLoading::Show(const std::string& msg) { getInstance().ShowWithMsg(msg); }

void PopupLoading::ShowWithDelay(const std::string& msg, float hideDelay) {
    Show(msg);
    CallFuncDelay::CallFunc(hideDelay, true, Hide);
}

void PopupLoading::Hide() {
    if (instance) instance->HidePopup();
}

void PopupLoading::GetInvisible() {
    // Only the drawing goes; the blocker stays active and the delayed tasks run on.
    if (instance) instance->m_CanvasGroup->alpha = 0;
}

void PopupLoading::GetVisible() {
    if (instance) instance->m_CanvasGroup->alpha = 1;
}

void PopupLoading::ShowWithMsg(const std::string& msg) {
    SimpleLog::Log("Show popup ", msg, instance == this);
    // A hide requested less than 0.2 s ago is still pending and would take the blocker down during
    // this new wait.
    hideTask.Stop();
    SetMsg(msg);
    SetActive(true);
    bgTransparent->SetActive(true);
    m_Root->SetActive(false);
    showLoadingFXTask = After(RealSeconds(0.5), [this] { m_Root->SetActive(true); });
    PopupManager::Instance().OnShowPopup(GetNode());
}

void PopupLoading::SetMsg(const std::string& msg) {
    // Callers name the wait in English, with or without its dots; the player reads it in their own language, written
    // as the caller wrote it.
    if (msg == "Loading")
        m_LbMsg->SetText(LanguageUtils::GetLocalizeString("loading_short", "Loading"));
    else if (msg == "Loading...")
        m_LbMsg->SetText(LanguageUtils::GetLocalizeString("loading", "Loading..."));
    else
        m_LbMsg->SetText(msg);
}

void PopupLoading::HidePopup() {
    hideTask.Stop();
    // The short delay bridges waits that follow each other: a show within 0.2 s stops this task,
    // and the blocker never drops in between.
    if (IsActive()) hideTask = After(RealSeconds(0.2), [this] { bgTransparent->SetActive(false); });
    PopupManager::Instance().OnHidePopup(GetNode());
}

}  // namespace scoop
