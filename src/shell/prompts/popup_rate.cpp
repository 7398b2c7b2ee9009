/*
 * Decides when to ask for a rating, and sends the answer to the store's review or to a feedback
 * mail. A press on the rate button is remembered in the player's preferences, which ends the
 * asking through CheckShouldShow. The review runs as a routine of two store steps, with the store
 * page as the way out when either fails. Closing goes through RemovePopup, which also runs the
 * caller's callback.
 */
#include "shell/prompts/popup_rate.hpp"

#include "content/config/remote_keys.hpp"
#include "data/db_helper.hpp"
#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "platform/store.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/widgets/star.hpp"

namespace scoop {
namespace {

using platform::ReviewError;

// Turns one callback step of the store into a task. The lambda holds its own copy of the
// completion, so the answer may come after this function has returned.
Task<ReviewError> AskStore(void (platform::StoreService::*step)(std::function<void(ReviewError)>)) {
    const Completion<ReviewError> answer;
    (platform::Store().*step)([answer](ReviewError error) { answer.Complete(error); });
    return answer.GetTask();
}

void FallBackToStorePage(const char* step, ReviewError error) {
    Log::Info("Review {} Error: {}", step, platform::ToString(error));
    platform::Device().OpenUrl(PopupRate::GetStoreURL());
}

}  // namespace

bool PopupRate::IsShownAndClicked() { return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CLICK_RATE) > 0; }

bool PopupRate::CheckShouldShow() {
    if (IsShownAndClicked() || !DBHelper::GetGameData()) return false;
    // With the default of 3, a count of 2 is too early and 3 is enough; the remote value can move
    // that limit.
    return DBHelper::Progress().game_start_count >=
           TravinFirebase_RemoteConfig::GetConfigInt("play_count_show_rate", 3);
}

std::string PopupRate::GetStoreURL() {
    std::string remote = TravinFirebase_RemoteConfig::GetConfigString(RemoteKeys::KEY_STORE_URL(), "");
    if (remote.starts_with("https://") || remote.starts_with("http://")) return remote;
    return platform::StorePageUrl(platform::Settings().appId);
}

void PopupRate::SendEmail() {
    const std::string address =
        TravinFirebase_RemoteConfig::GetConfigString("mail_feedback", platform::Settings().feedbackMail);
    // Escaped, so that a remote address cannot add fields to the mail.
    platform::Device().OpenUrl("mailto:" + StringUtils::Replace(platform::UrlEscape(address), "%40", "@") +
                               "?subject=" + platform::UrlEscape("Feedback game " + platform::Settings().appName));
}

void PopupRate::ShowRate(Action onClose) {
    OnCloseAction = std::move(onClose);
    star->type = 1;
    star->ChangeStar(0);
    Show();
}

void PopupRate::Show() {
    SingletonPopup::Show();
    TravinAdUtils::HideMRECBanner();
}

void PopupRate::RemovePopup() {
    SingletonPopup::RemovePopup();
    // Taken out before it runs, so it runs once, and may itself call ShowRate with a new callback.
    if (const Action action = std::exchange(OnCloseAction, {})) action();
}

void PopupRate::ClickRate() {
    if (m_Review.IsRunning()) return;
    // Stored before the outcome is known, so a failed review counts as answered too.
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CLICK_RATE, 1);
    if (star->GetNumActive() >= 5) {
        m_Review = StartRoutine(RequestReview());
        return;
    }
    SendEmail();
    RemovePopup();
}

void PopupRate::HideRate() {
    // Dismissing withdraws the pending request but leaves the preference unset, so CheckShouldShow
    // can still agree later.
    trigger = false;
    RemovePopup();
}

Routine PopupRate::RequestReview() {
    ReviewError error = co_await AskStore(&platform::StoreService::RequestReview);
    if (error != ReviewError::NoError) co_return FallBackToStorePage("request", error);
    // The launch needs a successful request first. RemovePopup below is reached only when both
    // steps succeed.
    error = co_await AskStore(&platform::StoreService::LaunchReview);
    if (error != ReviewError::NoError) co_return FallBackToStorePage("launch", error);
    Log::Info("Review launch result: {}", platform::ToString(error));
    co_await RealSeconds(0.25);
    RemovePopup();
}

}  // namespace scoop
