/*
 * Gates a flow on having a connection. CheckInternet runs the stored bypass action or opens a
 * message box through AskActiveInternet; retrying leads to RetryInternet, which comes back to
 * CheckInternet after a second, so the player goes round until there is a connection or they
 * choose to play on. Init must come first, since without an action PlayAnyway merely logs.
 */
#include "shell/dialogs/internet_helper.hpp"

#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/device_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {

bool InternetHelper::CanPlayWithNoInternet(const std::string& configKey) {
    // A config value of 0 lets play go on offline without testing the connection; the fallback of
    // 1 asks for one.
    return TravinFirebase_RemoteConfig::GetConfigInt(configKey, 1) == 0 || MyUtils::CheckInternet();
}

void InternetHelper::Init(int type, Action byPassAction) {
    require_type = type;
    ByPassRequireAction = std::move(byPassAction);
}

void InternetHelper::CheckInternet() {
    // Takes down the overlay that RetryInternet put up, before a message box can open.
    PopupLoading::Hide();
    if (MyUtils::CheckInternet() || require_type <= 0)
        PlayAnyway();
    else
        AskActiveInternet(require_type);
}

void InternetHelper::AskActiveInternet(int requireType) {
    const std::string message = LanguageUtils::GetLocalizeString(
        "ask_internet", "Please turn on your internet connection for the game to load more resources!",
        LanguageCategory::Common);
    const std::string title = StringCase::ToUpper(LanguageUtils::GetLocalizeShort("notice"));
    const std::string retryLabel = StringCase::ToUpper(LanguageUtils::GetLocalizeShort("retry"));
    const Action retry = Guard([this] { RetryInternet(); });
    if (requireType == 1) {
        // Right makes the back press count as playing on.
        PopupMessage::Show2Btns(message, title, retryLabel, retry, LanguageUtils::GetLocalizeShort("play_anyway"),
                                Guard([this] { PlayAnyway(); }), PopupMessage::ButtonPosition::Right, true);
    } else {
        PopupMessage::Show(message, title, retryLabel, retry, true);
    }
}

void InternetHelper::RetryInternet() {
    SimpleLog::Log("Retry internet");
    PopupLoading::Show("Loading...");
    // Waits in real time, so a paused game still retries. If the helper is gone by then, the
    // overlay has to be hidden here, as CheckInternet will not run.
    CallFuncDelay::CallFunc(
        1, true, [helper = Ref<InternetHelper>(this)] { helper ? helper->CheckInternet() : PopupLoading::Hide(); });
}

void InternetHelper::PlayAnyway() {
    SimpleLog::Log("Bypass Internet");
    if (ByPassRequireAction) ByPassRequireAction();
}

}  // namespace scoop
