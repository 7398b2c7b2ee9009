#pragma once

#include "platform/accounts.hpp"
#include "platform/local/dispatcher.hpp"

namespace scoop::platform {

// A social network that starts up but has no accounts: logins and shares are cancelled, unless scripted.
class LocalSocialLogin final : public SocialLogin {
public:
    explicit LocalSocialLogin(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    bool initializes = true;
    // With an account, a login succeeds with it and is granted what it asked for.
    std::optional<SocialAccessToken> account;
    // By path; any other path is answered with an error.
    std::map<std::string, SocialResult> graph;
    SocialResult shareResult{.cancelled = true};
    // What the game passed in.
    std::function<void(bool)> visibilityHandler;
    std::vector<std::string> requestedPermissions;
    std::vector<std::string> sharedLinks;
    int activations = 0;

    void Initialize(std::function<void()> done, std::function<void(bool)> onVisibility) override;
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override { ++activations; }
    void LogIn(const std::vector<std::string>& readPermissions, Completion done) override;
    void LogOut() override;
    std::optional<SocialAccessToken> CurrentToken() const override { return m_Token; }
    void GraphGet(const std::string& path, Completion done) override;
    void ShareLink(const std::string& url, Completion done) override;

private:
    Dispatcher& m_Dispatcher;
    bool m_Initialized = false;
    std::optional<SocialAccessToken> m_Token;
};

// Sign-ins that are cancelled, unless scripted.
class LocalSignIn final : public SignInService {
public:
    explicit LocalSignIn(Dispatcher& dispatcher) : m_Dispatcher(dispatcher) {}

    Outcome outcome = Outcome::Cancelled;
    SignedInUser user;
    std::string identityToken;
    bool gameServicesSucceed = false;

    void SignInWithSocialToken(const std::string& accessToken,
                               std::function<void(Outcome, const SignedInUser&)> done) override;
    void RequestIdentityToken(std::function<void(const std::string&)> done) override;
    void AuthenticateGameServices(std::function<void(bool, const std::string&)> done) override;

private:
    Dispatcher& m_Dispatcher;
    bool m_SignedIn = false;
};

}  // namespace scoop::platform
