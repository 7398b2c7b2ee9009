/*
 * Offers the logins that suit the platform and the configuration, and reports the chosen one
 * through a callback or an awaited task.
 */
#include "shell/login/popup_login_select.hpp"

#include "data/db_helper.hpp"
#include "foundation/utils/device_utils.hpp"

namespace scoop {
namespace {

// Both conditions must hold. With the default values, android offers Google but not Play Games,
// and ios offers Apple.
bool IsOffered(const char* platform, const char* configName, int byDefault) {
    return MyUtils::GetCurrentRuntimePlatform() == platform && DBHelper::GetConfigInt(configName, byDefault) > 0;
}

}  // namespace

void PopupLoginSelect::Show(std::function<void(LoginProvider)> callback) {
    Show();
    ClickLogin = std::move(callback);
    btnPlayService->SetActive(IsOffered("android", "enable_login_PlayService", 0));
    btnIOS->SetActive(IsOffered("ios", "enable_login_Apple", 1));
    btnLoginGoogle->SetActive(IsOffered("android", "enable_login_Google", 1));
}

Task<LoginProvider> PopupLoginSelect::ShowAsync() {
    const Completion<LoginProvider> choice;
    Show([choice](LoginProvider provider) { choice.Complete(provider); });
    return choice.GetTask();
}

void PopupLoginSelect::Answer(LoginProvider provider) {
    // Emptying ClickLogin first keeps a repeated tap from reporting twice.
    if (const auto callback = std::exchange(ClickLogin, nullptr)) callback(provider);
    RemovePopup();
}

}  // namespace scoop
