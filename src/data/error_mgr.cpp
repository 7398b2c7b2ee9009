/*
 * Shows an error code in a popup and keeps it in static state, so that the OK click, which comes
 * later and carries no argument, can judge the same code.
 */
#include "data/error_mgr.hpp"

#include "data/error_code.hpp"
#include "foundation/text/language_utils.hpp"
#include "shell/dialogs/popup_message.hpp"

namespace scoop {

void ErrorMgr::ShowErrorCode(int errorCode) {
    PopupMessage::Show(GetErrorCodeString(errorCode), LanguageUtils::GetLocalizeShort("notice"), "OK", ClickOk);
}

std::string ErrorMgr::GetErrorCodeString(int errorCode) {
    // Looking up a text also sets the code that ClickOk will judge, even without a popup.
    saved_error_code = errorCode;
    return LanguageUtils::GetLocalizeShort(std::to_string(errorCode), LanguageCategory::ErrorCode);
}

void ErrorMgr::ClickOk() {
    if (!ShouldLogout(saved_error_code) && callbackAction) callbackAction();
}

bool ErrorMgr::ShouldLogout(int error_code) {
    return error_code == ErrorCode::AUTHENTICATION_ERROR || error_code == ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE ||
           error_code == ErrorCode::TOKEN_INVALID || error_code == ErrorCode::PLAYER_NOT_FOUND;
}

}  // namespace scoop
