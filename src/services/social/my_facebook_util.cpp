/*
 * Runs logins and profile requests through platform::Social and keeps the id and name in the
 * preferences. Both forms of DoLoginFB set the event handlers and then call RequestLogin, whose
 * answer reaches OnLoginAnswer only if no newer request was made. A login brings the id;
 * DoGetUserInfo brings the name and the picture. Both report through the same two events.
 */
#include "services/social/my_facebook_util.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "engine/render/bitmap.hpp"
#include "foundation/images/image_cache.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"
#include "platform/accounts.hpp"
#include "platform/preferences.hpp"
#include "services/social/fb_user_info.hpp"

namespace scoop {

namespace {

const LoginFBResult kSuperseded{false, {}, "Another login was started"};

void SaveAvatar(const platform::SocialResult& result) {
    // A failed fetch or an answer that cannot be decoded ends in a warning and writes no file.
    if (!result.error.empty()) return Log::Warning("Get user picture failed: {}", result.error);
    if (const std::optional<Bitmap> picture = Bitmap::Decode(result.raw))
        MyUtils::SaveTextureToFile(*picture, "Avatar");
    else
        Log::Warning("Get user picture failed: the answer is no picture");
}

void LogShare(const platform::SocialResult& result) {
    if (result.cancelled || !result.error.empty())
        Log::Info("ShareLink Error: {}", result.cancelled ? "cancelled" : result.error);
    else if (!result.postId.empty())
        Log::Info("ShareLink post: {}", result.postId);
    else
        Log::Info("ShareLink success");
}

}  // namespace

FBUserInfo MyFacebookUtil::GetFBUserInfo() {
    FBUserInfo user;
    user.m_FBID = platform::Prefs().GetString(GamePlayerPrefs::PREF_FB_ID);
    user.m_FBName = platform::Prefs().GetString(GamePlayerPrefs::PREF_FB_NAME);
    SimpleLog::Log("Get user info: " + user.m_FBName);
    return user;
}

void MyFacebookUtil::SaveFBUserInfo(const FBUserInfo& user) {
    platform::Prefs().SetString(GamePlayerPrefs::PREF_FB_ID, user.m_FBID);
    platform::Prefs().SetString(GamePlayerPrefs::PREF_FB_NAME, user.m_FBName);
    platform::Prefs().Save();
    SimpleLog::Log("Save user info: " + user.m_FBName);
}

void MyFacebookUtil::InitFacebook() {
    // ActivateApp runs on both paths: at once if the platform is ready, otherwise from the
    // callback.
    if (platform::Social().IsInitialized()) {
        platform::Social().ActivateApp();
        SimpleLog::Log("Social login is already initialised");
        return;
    }
    const auto onInitialized = [] {
        Log::Info("Social login initialised: {}, logged in: {}", platform::Social().IsInitialized(),
                  platform::Social().IsLoggedIn());
        platform::Social().ActivateApp();
    };
    platform::Social().Initialize(onInitialized, [](bool isGameShown) { Log::Info("Is game shown: {}", isGameShown); });
}

Task<LoginFBResult> MyFacebookUtil::DoLoginFB() {
    // The handlers, the member and the returned task all refer to this one login, so whichever
    // handler runs completes the task the caller holds.
    const Completion<LoginFBResult> login;
    // Whoever awaits a superseded login may start yet another from there, so this one is set up first.
    const Completion<LoginFBResult> superseded = std::exchange(m_AwaitedLogin, login);
    // Set drops all earlier handlers, including those of the superseded login, so a new answer
    // cannot complete the old task.
    OnLoginSuccess.Set(this, [login](const FBUserInfo& user) { login.Complete(LoginFBResult{true, user, ""}); });
    OnLoginFail.Set(this, [login](const std::string& error) { login.Complete(LoginFBResult{false, {}, error}); });
    RequestLogin();
    // There may be no earlier login, or it may be answered already; this line relies on Complete
    // having no effect then.
    superseded.Complete(kSuperseded);
    return login.GetTask();
}

void MyFacebookUtil::DoLoginFB(std::function<void(const FBUserInfo&)> onSuccess,
                               std::function<void(const std::string&)> onFail) {
    OnLoginSuccess.Set(this, std::move(onSuccess));
    OnLoginFail.Set(this, std::move(onFail));
    RequestLogin();
    // The member is left empty because this form has no task to complete. A login still being
    // awaited ends here, after the new handlers and request are in place.
    std::exchange(m_AwaitedLogin, {}).Complete(kSuperseded);
}

void MyFacebookUtil::RequestLogin() {
    platform::Social().LogIn({"public_profile", "email"},
                             Guard([this, request = ++m_LatestLogin](const platform::SocialResult& result) {
                                 if (request == m_LatestLogin) OnLoginAnswer(result);
                             }));
}

void MyFacebookUtil::OnLoginAnswer(const platform::SocialResult& result) {
    // Success is judged by the token the platform holds now, not by the error text.
    const std::optional<platform::SocialAccessToken> token = platform::Social().CurrentToken();
    if (!token) {
        Log::Info("Social login failed: {}", result.error);
        return OnLoginFail(result.error);
    }
    Log::Info("Social user: {}", token->userId);
    // Starts from the stored user, because the token has no name and saving a fresh record would
    // erase the known one.
    FBUserInfo user = GetFBUserInfo();
    user.m_FBID = token->userId;
    SaveFBUserInfo(user);
    for (const std::string& permission : token->permissions) Log::Info("Permission: {}", permission);
    OnLoginSuccess(user);
}

void MyFacebookUtil::DoGetUserInfo() {
    // The handlers stay as they are, so a login being awaited is completed by this newer request.
    // The name is not fetched afterwards; that takes another call.
    if (!platform::Social().IsLoggedIn()) return RequestLogin();
    platform::Social().GraphGet("/me", Guard([this](const platform::SocialResult& result) { OnUserInfo(result); }));
}

void MyFacebookUtil::OnUserInfo(const platform::SocialResult& result) {
    const auto name = result.fields.find("name");
    // An answer without a name counts as a failure and goes to the same event as a failed login.
    if (!result.error.empty() || name == result.fields.end()) {
        const std::string error = result.error.empty() ? "The answer has no name" : result.error;
        Log::Warning("Get user info failed: {}", error);
        return OnLoginFail(error);
    }
    Log::Info("Get user info success: {}", result.raw);
    FBUserInfo user = GetFBUserInfo();
    user.m_FBName = name->second;
    SaveFBUserInfo(user);
    // Success is raised without waiting for the picture, whose failure is only logged.
    platform::Social().GraphGet("/me/picture?type=large&width=720&height=720", SaveAvatar);
    OnLoginSuccess(user);
}

void MyFacebookUtil::DoShareFBLink(const std::string& url) { platform::Social().ShareLink(url, LogShare); }

}  // namespace scoop
