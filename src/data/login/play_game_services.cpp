/*
 * Offers the platform's game-services sign-in under two names, each as a callback and as a task.
 * The task forms wrap the callback forms, and these share one template that differs by result type
 * and log line.
 */
#include "data/login/play_game_services.hpp"

#include "foundation/simple_log.hpp"
#include "platform/accounts.hpp"

namespace scoop {
namespace {

template <class Result>
void Authenticate(const char* failureLine, std::function<void(const Result&)> callback) {
    // The log line is captured as a bare pointer and read when the platform answers, so it must be
    // a string literal or live as long.
    platform::SignIn().AuthenticateGameServices([failureLine, callback](bool success, const std::string& message) {
        if (!success) SimpleLog::Log(failureLine, message);
        // Runs after a failure too, so that a waiting task is completed either way.
        if (callback) callback(Result{.success = success});
    });
}

}  // namespace

void PlayGameServices::SignInWithPlayServices(std::function<void(const PlayServiceResult&)> callback) {
    Authenticate("Login Play Games Services failed.", std::move(callback));
}

void PlayGameServices::SignInWithGoogle(std::function<void(const LoginGoogleResult&)> callback) {
    SimpleLog::Log("Login with Google start");
    Authenticate("Login with Google failed.", std::move(callback));
}

Task<PlayServiceResult> PlayGameServices::LoginPlayServicesAsync() {
    const Completion<PlayServiceResult> completion;
    SignInWithPlayServices([completion](const PlayServiceResult& result) { completion.Complete(result); });
    return completion.GetTask();
}

Task<LoginGoogleResult> PlayGameServices::LoginGoogleAsync() {
    const Completion<LoginGoogleResult> completion;
    SignInWithGoogle([completion](const LoginGoogleResult& result) { completion.Complete(result); });
    return completion.GetTask();
}

}  // namespace scoop
