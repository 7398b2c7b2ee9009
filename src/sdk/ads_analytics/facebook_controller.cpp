#include "sdk/ads_analytics/facebook_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/accounts.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {

using platform::Social;

void FacebookController::Register() {
    if (!Social().IsInitialized())
        return Social().Initialize(Guard([this] { InitCallback(); }),
                                   [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    Activate();
    if (login) CheckPlayFab();
}

void FacebookController::Activate() {
    Social().ActivateApp();
    SetInitialized(true);
}

void FacebookController::InitCallback() {
    if (Social().IsInitialized()) {
        Activate();
        CheckPlayFab();
    } else {
        loggedReadyCallback("");
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FacebookController::CheckPlayFab() const {
    const auto token = Social().CurrentToken();
    loggedReadyCallback(token ? token->text : "");
}

void FacebookController::LoginWithFacebook() {
    Log::Info("LoginWithFacebook");
    // No interstitial greets the player's return from the login screen.
    AdsManager::AppLeaving = 10;
    Social().LogIn({"public_profile"}, Guard([this](const platform::SocialResult&) { AuthCallback(); }));
}

void FacebookController::AuthCallback() const {
    const auto token = Social().CurrentToken();
    if (!token) return UIDebugLog::Log("User cancelled login");
    loggedEvent(true);
    Log::Info("{}", token->userId);
    UIDebugLog::Log("Authentication complete; the back-end login follows");
    onLoggingCallback(token->text);
}

void FacebookController::LogOut() {
    Log::Info("LogOut");
    if (!Social().IsLoggedIn()) return;
    Social().LogOut();
    m_LogoutCheck.Stop();
    m_LogoutCheck = StartRoutine(WaitForLogout());
}

Routine FacebookController::WaitForLogout() {
    do {
        co_await Seconds(0.1);
    } while (Social().IsLoggedIn());
    loggedEvent(false);
    loggedOutCallback();
}

}  // namespace scoop::sdk
