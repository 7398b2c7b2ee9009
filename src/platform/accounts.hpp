#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/outcome.hpp"

namespace scoop::platform {

struct SocialAccessToken {
    std::string text;
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialResult {
    bool cancelled = false;
    // Empty when all went well.
    std::string error;
    // A graph request's answer as it came: JSON text, or the bytes of a picture.
    std::string raw;
    // The members of a JSON answer, as text.
    std::map<std::string, std::string> fields;
    // The post that sharing made, when the network tells.
    std::string postId;
};

// The social network's login, graph and sharing. Completions come in a later frame and may be empty.
class SocialLogin {
public:
    using Completion = std::function<void(const SocialResult&)>;

    virtual ~SocialLogin() = default;

    // `onVisibility` is told when the network's own screens hide the game (false) and show it again (true).
    virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onVisibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Completion done) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<SocialAccessToken> CurrentToken() const = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    virtual void GraphGet(const std::string& path, Completion done) = 0;
    virtual void ShareLink(const std::string& url, Completion done) = 0;
};

struct SignedInUser {
    std::string userId;
    std::string displayName;
    std::string email;
    std::string photoUrl;
};

// Turns a social login into an identity that the game server accepts, and signs in to the device's game services.
// Completions come in a later frame.
class SignInService {
public:
    virtual ~SignInService() = default;

    // The user is empty unless the outcome is `Completed`.
    virtual void SignInWithSocialToken(const std::string& accessToken,
                                       std::function<void(Outcome, const SignedInUser&)> done) = 0;
    // The signed-in user's identity token; empty when nobody is signed in.
    virtual void RequestIdentityToken(std::function<void(const std::string& token)> done) = 0;

    virtual void AuthenticateGameServices(std::function<void(bool success, const std::string& message)> done) = 0;
};

SocialLogin& Social();
SignInService& SignIn();

}  // namespace scoop::platform
