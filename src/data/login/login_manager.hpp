#pragma once

#include <optional>

#include "data/login/login_data.hpp"
#include "engine/core/task.hpp"

namespace scoop {

struct LoginFirebaseResult {
    bool success = false;
    int error_code = 0;        // 0 also when the player closed the choice; 2 when the server gave no usable reply.
    bool need_reload = false;  // The device's player data is gone and must be fetched from the server.

    bool operator==(const LoginFirebaseResult&) const = default;
};

// Ties the device's progress to a social account. Failures are results, and nothing of the player's changes before a
// complete, successful reply.
class LoginManager {
public:
    static inline std::optional<LoginData> m_LoginData;

    // The file never holds the identity token.
    static void SaveLoginData(const LoginData& loginData);
    static std::optional<LoginData> GetLoginData();

    static Task<LoginProvider> ShowLoginSelect();
    // None unless the user signed in.
    static Task<std::optional<LoginData>> DoLoginFacebook();
    // This platform has no such sign-in: always none.
    static Task<std::optional<LoginData>> DoLoginIOS(Action callBack = {});

    // If the account has progress of its own, a player past level 1 chooses which to keep. Both logins show the loading
    // overlay and leave hiding it to the caller.
    static Task<LoginFirebaseResult> LoginToServer(LoginData loginData);
    static Task<LoginFirebaseResult> LoginToServerFirst(LoginData loginData);
};

}  // namespace scoop
