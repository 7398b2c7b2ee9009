/*
 * Runs the life of a popup that is built once and reused. BuildHidden makes it inactive, Show and
 * Hide switch it on and off and report that, and RemovePopup hides it before ReleaseInstance
 * destroys it. The order matters at the end: the manager's record is closed while the node still
 * exists.
 */
#include "shell/popup/singleton_popup.hpp"

#include "engine/render/renderer.hpp"
#include "foundation/simple_log.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "shell/game_utils.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Node& SingletonPopupBase::BuildHidden(const std::string& path, const std::string& name) {
    const Template view = GameUtils::LoadPrefabUI(name, path);
    // The template from LoadPrefabUI goes first; the one at the path is loaded only if that is
    // empty.
    Node& popup = (view ? view : Template::Load(path)).Instantiate();
    popup.SetName(name);
    popup.SetActive(false);
    return popup;
}

void SingletonPopupBase::Show() {
    SetActive(true);
    Renderer::ShowWhenReady(GetNode());
    if (m_IsPopup) {
        PopupManager::Instance().AnnounceShow(GetNode());
        SoundConfig::getInstance().PlaySoundPopup();
    }
    m_IsShowing = true;
    MyPartnerSDK::LogScreenView(GetNode().Name());
}

void SingletonPopupBase::Hide() {
    SetActive(false);
    try {
        if (m_IsPopup) PopupManager::Instance().AnnounceHide(GetNode());
    } catch (const std::exception& error) {
        // It is closed all the same.
        SimpleLog::LogCaught(error);
    }
    m_IsShowing = false;
    MyPartnerSDK::LogScreenView("Home");
}

void SingletonPopupBase::RemovePopup() {
    try {
        if (IsActive()) Hide();
    } catch (const std::exception& error) {
        SimpleLog::LogError(error.what());
        // If an override of Hide throws, the popup is neither forgotten nor destroyed.
        return;
    }
    ReleaseInstance();
}

void SingletonPopupBase::ReleaseInstance() {
    // A record left open would block the back key for good.
    if (m_IsPopup) PopupManager::Instance().OnHidePopup(GetNode());
    // Clears the stored reference before the node goes, so that a later getInstance builds a new
    // popup instead of returning this one.
    ForgetInstance();
    GetNode().Destroy();
}

}  // namespace scoop
