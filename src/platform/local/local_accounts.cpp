/*
 * Answers the game's social logins, shares and sign-ins from public fields that are filled in
 * beforehand. A call reads or records those fields at once, while its completion goes through the
 * dispatcher rather than being called directly. The social token also changes through the
 * dispatcher, so it keeps its old value until the posted step runs.
 */
#include "platform/local/local_accounts.hpp"

namespace scoop::platform {

void LocalSocialLogin::Initialize(std::function<void()> done, std::function<void(bool)> onVisibility) {
    visibilityHandler = std::move(onVisibility);
    // Posted ahead of `done`, so that IsInitialized() is up to date when the game hears.
    m_Dispatcher.Post([this] { m_Initialized = initializes; });
    m_Dispatcher.Post(done);
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& readPermissions, Completion done) {
    requestedPermissions = readPermissions;
    // The outcome is fixed here, from a copy: changing `account` later does not affect this login.
    // Without an account, the empty token also replaces an earlier one.
    std::optional<SocialAccessToken> token = account;
    if (token) token->permissions = readPermissions;
    m_Dispatcher.Post([this, token] { m_Token = token; });
    m_Dispatcher.Post(done, SocialResult{.cancelled = !token});
}

void LocalSocialLogin::LogOut() {
    m_Dispatcher.Post([this] { m_Token.reset(); });
}

void LocalSocialLogin::GraphGet(const std::string& path, Completion done) {
    m_Dispatcher.Post(done,
                      graph.contains(path) ? graph.at(path) : SocialResult{.error = "There is no social network"});
}

void LocalSocialLogin::ShareLink(const std::string& url, Completion done) {
    sharedLinks.push_back(url);
    m_Dispatcher.Post(done, shareResult);
}

void LocalSignIn::SignInWithSocialToken(const std::string&, std::function<void(Outcome, const SignedInUser&)> done) {
    // Any outcome but Completed also ends an earlier sign-in, after which RequestIdentityToken
    // answers with an empty text.
    m_SignedIn = outcome == Outcome::Completed;
    m_Dispatcher.Post(done, outcome, m_SignedIn ? user : SignedInUser{});
}

void LocalSignIn::RequestIdentityToken(std::function<void(const std::string&)> done) {
    m_Dispatcher.Post(done, m_SignedIn ? identityToken : "");
}

void LocalSignIn::AuthenticateGameServices(std::function<void(bool, const std::string&)> done) {
    m_Dispatcher.Post(done, gameServicesSucceed, std::string(gameServicesSucceed ? "" : "The sign-in was cancelled"));
}

}  // namespace scoop::platform
