#pragma once

#include "engine/core/task.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

struct PlayServiceResult {
    bool success = false;
    std::string authCode;
};

struct LoginGoogleResult {
    bool success = false;
    std::string userName;
    std::string googleIdToken;
    std::string googleAccessToken;
};

// Signs in to the device's game services. Each sign-in completes once; the services tell only whether it succeeded, so
// the results' texts are empty.
class PlayGameServices : public SingleInstance<PlayGameServices> {
public:
    static PlayGameServices& getInstance() { return InstanceOrCreate("PlayGameServices"); }

    void Init() {}
    void InitPlayServices() {}
    void SignInWithPlayServices(std::function<void(const PlayServiceResult&)> callback);
    void SignInWithGoogle(std::function<void(const LoginGoogleResult&)> callback);
    Task<PlayServiceResult> LoginPlayServicesAsync();
    Task<LoginGoogleResult> LoginGoogleAsync();
};

}  // namespace scoop
