/*
 * Plays the cover through a chain of timed steps. Show starts the entry and schedules
 * OnAppearFinish, which runs the caller's action and, with automatic hiding, schedules
 * StartHiding; that runs the second action and switches the cover off a second later. Every Show
 * raises m_ShowCount, and steps compare it with the value they started with, so that an older
 * chain cannot disturb a newer one.
 */
#include "shell/overlay/popup_screen_transition.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/call_func_delay.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

PopupScreenTransition& PopupScreenTransition::getInstance() {
    return InstanceOrLoad("Prefabs/UI/Common/PopupScreenTransition", "PopupScreenTransition");
}

// Cuts the cover off without the leaving animation and without running m_OnHide. The activity test
// avoids telling PopupManager about a cover that is already off.
void PopupScreenTransition::ForceHide() {
    if (!instance || !instance->bgTransparent->IsActiveSelf()) return;
    instance->bgTransparent->SetActive(false);
    PopupManager::Instance().OnHidePopup(instance->GetNode());
}

void PopupScreenTransition::GetInvisible() {
    if (!instance) return;
    instance->m_CanvasGroup->alpha = 0;
    // Hidden only for a photo: it shows again a moment later.
    constexpr float kKeptSeconds = 1;
    if (instance->bgTransparent->IsActiveSelf()) Renderer::Expect(*instance->m_Root, kKeptSeconds);
}

void PopupScreenTransition::GetVisible() {
    if (instance) instance->m_CanvasGroup->alpha = 1;
}

void PopupScreenTransition::Show(float timeWait, Action onAppearFinish, Action onHide, bool autoHide) {
    m_TimeWait = timeWait;
    m_OnAppearFinish = std::move(onAppearFinish);
    m_OnHide = std::move(onHide);
    m_AutoHide = autoHide;
    ++m_ShowCount;
    // An earlier cover may be in its last second, and its task would switch this one off.
    hideTask.Stop();

    SetActive(true);
    bgTransparent->SetActive(true);
    m_Revealing.Stop();
    // The van drives in from off the screen, where nothing is drawn; its pictures are kept meanwhile.
    m_Root->SetActive(Renderer::Expect(*m_Root, kAppearSeconds, true));
    if (!m_Root->IsActiveSelf()) m_Revealing = StartRoutine(RevealWhenLoaded());
    if (m_Anim) {
        m_Anim->ClearTracks();
        m_Anim->SetAnimation(0, "Appear", false);
        // Idle is queued behind Appear on track 0, while Car loops on track 1 alongside both.
        m_Anim->AddAnimation(0, "Idle", true);
        m_Anim->SetAnimation(1, "Car", true);
    }
    PopupManager::Instance().OnShowPopup(GetNode());
    // The time counts from Show, not from the moment the pictures are ready, so slow loading does
    // not hold back the caller's action.
    CallLater(kAppearSeconds, &PopupScreenTransition::OnAppearFinish);

    if (TravinAdUtils::ShouldShowMRECT("PopupScreenTransition", true)) TravinAdUtils::ShowMRECBanner();
    TravinAdUtils::ShowBanner();
}

Routine PopupScreenTransition::RevealWhenLoaded() {
    co_await Until([this] { return Renderer::Expect(*m_Root, kAppearSeconds, true); });
    m_Root->SetActive(true);
}

void PopupScreenTransition::HidePopup(float delay) { CallLater(delay, &PopupScreenTransition::StartHiding); }

void PopupScreenTransition::SetMsg(const std::string& msg) {
    if (m_LbMsg) m_LbMsg->SetText(msg);
}

void PopupScreenTransition::CallLater(float delay, void (PopupScreenTransition::*step)()) {
    // The count is captured by value. A step scheduled under count 1 finds 2 after another Show
    // and does nothing.
    CallFuncDelay::CallFunc(delay, true, Guard([this, step, show = m_ShowCount] {
                                if (show == m_ShowCount) (this->*step)();
                            }));
}

void PopupScreenTransition::OnAppearFinish() {
    const int show = m_ShowCount;
    // A copy, since it may show the cover again; and if it fails the cover must still leave.
    if (const Action action = m_OnAppearFinish) RunCallback("screen transition", action);
    // With timeWait 1 the cover starts to leave 2.5 + 1 + 0.5 = 4 s after Show and is off at about
    // 5 s.
    if (m_AutoHide && show == m_ShowCount) HidePopup(m_TimeWait + 0.5f);
}

void PopupScreenTransition::StartHiding() {
    const int show = m_ShowCount;
    hideTask.Stop();
    m_Revealing.Stop();
    // The van may still be waiting for its pictures; it is shown now regardless, so that the exit
    // has something to play.
    m_Root->SetActive(true);
    if (m_Anim) m_Anim->SetAnimation(0, "Disappear", false).mixDuration = 0;
    if (const Action action = m_OnHide) RunCallback("screen transition", action);
    // The action has shown the cover again, so the banner, the hide task and the popup's state now
    // belong to that new run.
    if (show != m_ShowCount) return;

    TravinAdUtils::HideMRECBanner();
    if (IsActive())
        hideTask = After(RealSeconds(1), [this] {
            bgTransparent->SetActive(false);
            if (m_Anim) m_Anim->ClearTracks();
        });
    PopupManager::Instance().OnHidePopup(GetNode());
}

}  // namespace scoop
