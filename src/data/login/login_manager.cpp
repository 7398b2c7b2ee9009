/*
 * Signs the player in with Facebook and logs in to the game server with the result.
 * DoLoginFacebook waits in turn for the social login, the platform sign-in and the identity token,
 * and returns the user's data. LoginToServer sends that data; if the server reports that the
 * account has progress, it settles which side to keep and sends a second request with the answer.
 * A good reply then either wipes the device's data and takes the server's token, or adopts the
 * account and leaves the device's data in place.
 */
#include "data/login/login_manager.hpp"

#include "data/db_helper.hpp"
#include "data/error_code.hpp"
#include "data/server/api_helper.hpp"
#include "data/store/record_table.hpp"
#include "engine/core/log.hpp"
#include "foundation/utils/file_utils.hpp"
#include "platform/accounts.hpp"
#include "services/social/my_facebook_util.hpp"
#include "shell/login/popup_link_fb.hpp"
#include "shell/login/popup_login_select.hpp"
#include "shell/overlay/popup_loading.hpp"

namespace scoop {
namespace {

constexpr char kLoginFile[] = "login_data";
// In a login reply this code is not treated as a final failure: it leads to the choice between the
// two sides' progress.
constexpr int kAccountHasProgress = ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE;

using Reply = std::optional<FBLoginResponse>;

struct SdkLoginResult {
    bool isCanceled = false;
    bool isFaulted = false;
    platform::SignedInUser firebaseUser;
};

// Turns the platform's callback into a task. The callback holds its own copy of the completion, so
// it can still complete the task after this function has returned.
Task<SdkLoginResult> DoLoginTask(const std::string& accessToken) {
    const Completion<SdkLoginResult> completion;
    platform::SignIn().SignInWithSocialToken(accessToken, [completion](platform::Outcome outcome, const auto& user) {
        completion.Complete(
            SdkLoginResult{outcome == platform::Outcome::Cancelled, outcome == platform::Outcome::Faulted, user});
    });
    return completion.GetTask();
}

// What any finished sign-in tells of its user; the provider adds its own name and the picture.
Task<std::optional<LoginData>> HandleSignInWithUser(SdkLoginResult signIn) {
    if (signIn.isCanceled || signIn.isFaulted) co_return std::nullopt;
    const Completion<std::string> token;
    platform::SignIn().RequestIdentityToken([token](const std::string& text) { token.Complete(text); });
    const std::string identityToken = co_await token.GetTask();
    const platform::SignedInUser& user = signIn.firebaseUser;
    co_return LoginData{.ftoken = identityToken,
                        .username = user.displayName,
                        .avatar_url = "",
                        .email = user.email,
                        .f_user_id = user.userId};
}

void ShowLoading() { PopupLoading::Show("Loading"); }

// None for a reply that can be acted on.
std::optional<LoginFirebaseResult> FailureOf(const Reply& reply) {
    // A refusal keeps the server's own error code. No reply at all, or a successful one without a
    // token, becomes SERVER_ERROR.
    if (reply && reply->success != 1) return LoginFirebaseResult{.error_code = reply->error_code};
    if (!reply || !HasToken(*reply)) return LoginFirebaseResult{.error_code = ErrorCode::SERVER_ERROR};
    return std::nullopt;
}

LoginFirebaseResult TakeServerProgress(const Reply& reply) {
    if (const auto failure = FailureOf(reply)) return *failure;
    if (!reply || !reply->data) return {.error_code = ErrorCode::SERVER_ERROR};  // Turned away by FailureOf already.
    // The wipe comes after the failure check, so a refused or incomplete reply leaves the device's
    // data alone, and before the new token is set.
    DBHelper::ClearAllPlayerData();
    APIHelper::SetPlayerToken(reply->data->token);
    return {.success = true, .need_reload = true};
}

LoginFirebaseResult KeepDeviceProgress(const Reply& reply) {
    if (const auto failure = FailureOf(reply)) return *failure;
    if (!reply || !reply->data) return {.error_code = ErrorCode::SERVER_ERROR};  // Turned away by FailureOf already.
    APIHelper::AdoptAccount(reply->data->token, reply->data->player);
    return {.success = true};
}

// A device at level 1 has too little to lose, so the server's side is taken without asking; from
// level 2 on the player decides. The loading overlay is hidden before the popup waits for an
// answer.
Task<LinkFBResult> ChooseProgress(LinkFBInfo account) {
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->level < 2) co_return LinkFBResult::SyncServer;
    PopupLoading::Hide();
    co_return co_await PopupLinkFB::getInstance().ShowAsync(account);
}

}  // namespace

void LoginManager::SaveLoginData(const LoginData& loginData) {
    m_LoginData = loginData;
    LoginData stored = loginData;
    // Blanked in the copy that goes to the file; m_LoginData keeps the token for this session.
    stored.ftoken = "";
    MyUtils::SaveStringToFile(JsonText(ToJson(stored)), "Data", kLoginFile);
}

std::optional<LoginData> LoginManager::GetLoginData() try {
    const auto text = MyUtils::ReadStringFromFile(kLoginFile);
    if (!text) return std::nullopt;
    // Replaces the data in memory with the stored copy, which has no identity token. Text that
    // cannot be read as login data ends in the handler below, as a warning and no result.
    return m_LoginData = ReadJsonAs<LoginData>(ParseJson(*text, kLoginFile), kLoginFile);
} catch (const std::exception& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
}

Task<LoginProvider> LoginManager::ShowLoginSelect() { return PopupLoginSelect::getInstance().ShowAsync(); }

Task<std::optional<LoginData>> LoginManager::DoLoginFacebook() {
    const LoginFBResult social = co_await MyFacebookUtil::getInstance().DoLoginFB();
    const auto accessToken = platform::Social().CurrentToken();
    if (!social.success || !accessToken) co_return std::nullopt;

    const SdkLoginResult signIn = co_await DoLoginTask(accessToken->text);
    std::optional<LoginData> loginData = co_await HandleSignInWithUser(signIn);
    if (loginData) {
        // HandleSignInWithUser received its own copy of signIn, so the user is still complete
        // here.
        loginData->avatar_url = signIn.firebaseUser.photoUrl;
        loginData->login_provider = LoginProvider::Facebook;
    }
    co_return loginData;
}

Task<std::optional<LoginData>> LoginManager::DoLoginIOS(Action) { co_return std::nullopt; }

Task<LoginFirebaseResult> LoginManager::LoginToServer(LoginData loginData) {
    ShowLoading();
    loginData.Normalize();
    // Stored before the request is sent, so the login data stays on the device even if the server
    // refuses.
    SaveLoginData(loginData);
    const Reply reply = co_await APIHelper::LoginWithFirebaseAsync(loginData);
    const LoginFirebaseResult result = TakeServerProgress(reply);
    // Must follow TakeServerProgress, whose wipe would otherwise come after the account is saved.
    if (result.success && reply && reply->data) DBHelper::SavePlayer(reply->data->player);
    // That error code comes from the server's reply, so there is one.
    if (result.error_code != kAccountHasProgress || !reply) co_return result;

    // A refusal may come without account data; the popup then gets zeros for level, experience and
    // rubies.
    const FBLoginData account = reply->data.value_or(FBLoginData());
    const LinkFBResult choice =
        co_await ChooseProgress({account.slevel, account.sexp, account.sruby, loginData.avatar_url});
    if (choice == LinkFBResult::None) co_return LoginFirebaseResult();

    const bool keepServer = choice == LinkFBResult::SyncServer;
    ShowLoading();
    // The second request repeats the first with the decision added: SyncServer sends kKeepServer
    // and then wipes the device's data, OverrideServer sends kOverrideServer and keeps it.
    loginData.update_type = keepServer ? LoginData::kKeepServer : LoginData::kOverrideServer;
    const Reply second = co_await APIHelper::LoginWithFirebaseAsync(loginData);
    co_return keepServer ? TakeServerProgress(second) : KeepDeviceProgress(second);
}

// Neither stores the login data nor offers a choice: a refusal, whatever its code, goes straight
// back to the caller.
Task<LoginFirebaseResult> LoginManager::LoginToServerFirst(LoginData loginData) {
    ShowLoading();
    loginData.Normalize();
    co_return TakeServerProgress(co_await APIHelper::LoginWithFirebaseFirstAsync(loginData));
}

}  // namespace scoop
