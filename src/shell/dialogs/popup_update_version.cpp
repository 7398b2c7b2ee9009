/*
 * Compares the build's version code with remote config and offers an update. CheckShow decides,
 * Show opens the popup, stores the two actions and has UpdateUI fill in the texts, and the buttons
 * run those actions. Updating opens the store page and leaves the popup up, while choosing later
 * closes it.
 */
#include "shell/dialogs/popup_update_version.hpp"

#include "content/config/build_configs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/device_utils.hpp"
#include "platform/device.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {
namespace {

std::string Common(const std::string& term, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Common);
}

}  // namespace

PopupUpdateVersion& PopupUpdateVersion::getInstance() {
    return InstanceOrLoad("Prefabs/UI/Common/PopupUpdateVersion", "PopupUpdateVersion");
}

void PopupUpdateVersion::CheckShow(Action onClickUpdate, Action onClickLater) {
    const int local = BuildConfigs::GetVersionCode();
    const int newest = TravinFirebase_RemoteConfig::GetConfigInt("newest_version", 10050301);
    Log::Info("Check version: -local:{} -newest: {}", local, newest);
    // An equal code shows nothing. When the fallback applies, a build of 10050300 is asked to
    // update and one of 10050301 is not.
    if (local < newest) getInstance().Show(std::move(onClickUpdate), std::move(onClickLater));
}

void PopupUpdateVersion::Show(Action onClickUpdate, Action onClickLater) {
    Show();
    m_OnClickUpdate = std::move(onClickUpdate);
    m_OnClickLater = std::move(onClickLater);
    UpdateUI();
    PopupManager::Instance().AnnounceShow(GetNode());
    TravinTracking::LogEvent("update_version_show");
}

void PopupUpdateVersion::UpdateUI() {
    // A remote message wins over the localized one, which serves as its fallback.
    m_LbMsg->SetText(TravinFirebase_RemoteConfig::GetConfigString(
        "update_version_msg", Common("update_version_msg", "A brand-new version is here with exciting improvements!")));
    m_LbTitle->SetText(Common("update_version_title", "New Update Available!"));
    m_LbBtnUpdate->SetText(Common("update_version_btn_update", "Update Now!"));
    m_LbBtnLater->SetText(Common("update_version_btn_later", "Later"));
    // With a minimum of 120, build 119 loses the button and build 120 keeps it. The fallback of 0
    // leaves it in place.
    m_BtnLater->SetActive(BuildConfigs::GetVersionCode() >=
                          TravinFirebase_RemoteConfig::GetConfigInt("min_version_support", 0));
}

void PopupUpdateVersion::OnClickUpdate() {
    if (m_OnClickUpdate) m_OnClickUpdate();
    TravinTracking::LogEvent("update_version_click");
    platform::Device().OpenUrl(MyUtils::GetAppstoreURL());
}

void PopupUpdateVersion::OnClickLater() {
    HidePopup();
    // Emptying the member before the call lets the action run at most once per Show, and lets it
    // show the popup again without the new action being wiped.
    if (const Action later = std::exchange(m_OnClickLater, nullptr)) later();
    TravinTracking::LogEvent("update_version_cancel");
}

}  // namespace scoop
