/*
 * Show raises the panel, waits two real seconds and asks for the interstitial; its result goes to
 * OnAdInterResult, which plays the exit, tells the caller and hides the background 1.5 seconds
 * later.
 */
#include "shop/ads/popup_ad_break.hpp"

#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

void PopupAdBreak::ForceHide() {
    if (instance) instance->bgTransparent->SetActive(false);
}

void PopupAdBreak::SetMsg(const std::string& msg) { m_LbMsg->SetText(msg); }

void PopupAdBreak::Show(const std::string& placement, std::function<void(bool)> onHide) {
    m_OnHide = std::move(onHide);
    // A hide left over from the previous break would otherwise switch off the background during
    // this one.
    hideTask.Stop();
    SetActive(true);
    bgTransparent->SetActive(true);
    m_Root->SetActive(true);
    m_Anim->SetAnimation(0, "Appear", false);
    m_Anim->AddAnimation(0, "Idle", true);
    PopupManager::Instance().OnShowPopup(GetNode());
    After(RealSeconds(2), [this, placement] {
        TravinAdUtils::ShowInterstitial(placement, Guard([this](bool success) { OnAdInterResult(success); }));
    });
}

void PopupAdBreak::OnAdInterResult(bool success) {
    hideTask.Stop();
    m_Anim->SetAnimation(0, "Disappear", false);
    hideTask = After(RealSeconds(1.5), ForceHide);
    PopupManager::Instance().OnHidePopup(GetNode());
    // Emptied before the call, so a callback that calls Show again does not lose the new callback
    // it sets.
    if (const auto onHide = std::exchange(m_OnHide, {})) onHide(success);
}

}  // namespace scoop
