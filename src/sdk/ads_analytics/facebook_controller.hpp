#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "sdk/core/base_service.hpp"

namespace scoop::sdk {

// The social-login service: it starts the outside SDK, logs the player in and out, and hands the access token to the
// game. The token is never logged.
class FacebookController : public BaseService {
public:
    // Reports the login state at registration even if the outside SDK was already running.
    bool login = false;
    // The token after start-up, empty when no one is logged in or the start failed.
    Event<const std::string&> loggedReadyCallback;
    // The token after LoginWithFacebook.
    Event<const std::string&> onLoggingCallback;
    Event<> loggedOutCallback;
    Event<bool> loggedEvent;

    void Register() override;
    void LoginWithFacebook();
    void LogOut();
    // Raises loggedReadyCallback.
    void CheckPlayFab() const;

private:
    void Activate();
    void InitCallback();
    void AuthCallback() const;
    Routine WaitForLogout();

    RoutineHandle m_LogoutCheck;
};

}  // namespace scoop::sdk
