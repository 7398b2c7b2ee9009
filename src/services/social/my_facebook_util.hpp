#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "foundation/single_instance.hpp"
#include "services/social/fb_user_info.hpp"

namespace scoop {

namespace platform {
struct SocialResult;
}

// Logs the player in to the social network, keeps the user's id and name on the device, and shares links. Failures are
// results, never exceptions.
class MyFacebookUtil : public SingleInstance<MyFacebookUtil> {
public:
    static MyFacebookUtil& getInstance() { return InstanceOrCreate("MyFacebookUtil"); }

    static FBUserInfo GetFBUserInfo();
    static void SaveFBUserInfo(const FBUserInfo& user);
    static bool IsLoginFB() { return !GetFBUserInfo().m_FBID.empty(); }

    void InitFacebook();
    // Completes exactly once: without success if another login is started before this one is answered.
    Task<LoginFBResult> DoLoginFB();
    // The callbacks replace every handler of the two events below.
    void DoLoginFB(std::function<void(const FBUserInfo&)> onSuccess, std::function<void(const std::string&)> onFail);
    // Fetches the name and the picture; with nobody logged in it starts a login instead.
    void DoGetUserInfo();
    void DoShareFBLink(const std::string& url);

    Event<const FBUserInfo&> OnLoginSuccess;
    Event<const std::string&> OnLoginFail;

private:
    void RequestLogin();
    void OnLoginAnswer(const platform::SocialResult& result);
    void OnUserInfo(const platform::SocialResult& result);

    Completion<LoginFBResult> m_AwaitedLogin;
    int m_LatestLogin = 0;
};

}  // namespace scoop
