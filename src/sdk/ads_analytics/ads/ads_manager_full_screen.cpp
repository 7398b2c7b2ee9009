// The ad service: interstitials and their rules, rewarded videos, and the return to the application.

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads_analytics/ads/ads_manager.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/screens/loading_transition.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

using Key = RemoteConfigKey;

// Some networks report the reward just after the close.
constexpr float kLateRewardSeconds = 0.5f;
constexpr float kFailureReportGap = 60;
constexpr int kAwayAfterAppOpenAd = 10;
constexpr float kConsentRetryFrom = 30;
constexpr float kFocusAdsFrom = 3;
constexpr double kLongestAbsence = 1800;

const PlayerPrefInt kShowInterCount("KELVO_INTER_COUNT");

int RemoteInt(Key key, int fallback = 0) { return static_cast<int>(RemoteConfigHelper::GetValueInt(key, fallback)); }

float Since(float gameTime) { return Time::Now() - gameTime; }

void LogAds(const std::string& line) { UIDebugLog::Log(line, false, LogType::Ads); }

void PostAdScreen(const char* name) {
    KelvoLogScreenView view;
    view.screen_name = name;
    view.saveLastScreen = false;
    view.Post();
}

void LogAdView(const char* adType) {
    Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, {{ParameterEnum::af_adrev_ad_type, adType}});
}

// A placement must equal a whole comma-separated piece of the list: "shop,level_end" refuses
// "shop" but not "shop_exit".
bool IsIgnored(const std::string& placement) {
    if (!RemoteConfigHelper::HasKey(EnumName(Key::ignore_inter_by_log_name))) return false;
    const std::string list = RemoteConfigHelper::GetValueString(Key::ignore_inter_by_log_name);
    if (list.empty() || std::ranges::count(Split(list, ','), placement) == 0) return false;
    UIDebugLog::Log("Inters ads was ignored by remote config :" + placement);
    return true;
}

// For a return to the application, 0 means that it has no threshold of its own: with 5 and 3 it
// needs level 5, with 0 and 3 it needs level 3.
int FirstLevelWithInterstitials(bool isOnFocus) {
    const int onFocus = isOnFocus ? RemoteInt(Key::level_start_show_on_focus_ads) : 0;
    return onFocus != 0 ? onFocus : RemoteInt(Key::start_level_show_interstitial);
}

}  // namespace

// The false drops the level condition, so the level here only picks the gaps in
// CheckConditionTimeGap.
bool AdsManager::ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                                  const std::vector<LogParameter>& logs) {
    Kernel::LogInterstitial(placementName, logs);
    KelvoLogShowInterstitial log;
    log.level = level;
    log.placement = placementName;
    return ShowInterstitial(log, isOnFocus, false);
}

// On refusal the continuation runs here, before the return; otherwise it is queued and
// StartCallbackInter has it run after the ad. True therefore means that the action is still to
// come.
bool AdsManager::ShowInterstitial(const KelvoLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                                  Action actionAfterAds, int loadingIndex) {
    AdsInstance* source = nullptr;
    if (ValidTimePlayShowAds && !IsIgnored(log.placement)) {
        TimeStartInters = Time::Unscaled();
        KelvoAnalyticTracker::InterstitialLogName = log.placement;
        source = IsInterstitialAdsValid(log.level, conditionLevel, isOnFocus);
        if (!source && actionAfterAds) UIDebugLog::Log("no ads, invoke action");
    }
    if (!source) {
        if (actionAfterAds) actionAfterAds();
        return false;
    }

    if (!LoadingTransition::Instance)
        if (auto* cover = Node::FindAnywhere<LoadingTransition>(true)) cover->CheckRegister();
    // Queued before the ad opens, and queued even when empty: StartCallbackInter does nothing with
    // an empty queue, and the cover would stay up.
    m_Continuations.push_back(std::move(actionAfterAds));
    // The time-out of the last interstitial must not end this one.
    m_CoverRoutine.Stop();
    if (LoadingTransition::Instance)
        m_CoverRoutine = StartRoutine(ShowBehindCover(log, isOnFocus, source, loadingIndex));
    else
        ShowInters(log, isOnFocus, *source);
    return true;
}

// Only a request that passed the rules and found no adapter goes to ReportNoInterstitial, so a
// refusal by rule does not count as a missing ad.
AdsInstance* AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus) {
    if (!CustomValid()) return nullptr;
    if (const auto refusal = RefusalOfInterstitial(level, conditionLevel, isOnFocus)) {
        LogAds("Couldn't start inters Ads :" + *refusal);
        return nullptr;
    }
    AdsInstance* source = GetInterstitialAds();
    if (!source) ReportNoInterstitial();
    return source;
}

// The first reason found is returned, and nullopt allows the ad. The opened flags and AppLeaving
// are static state shared with the adapters.
std::optional<std::string> AdsManager::RefusalOfInterstitial(int level, bool conditionLevel, bool isOnFocus) const {
    if (IsNoAds()) return " NoAds=true";
    if (BannerOpened) return "'BannerOpened:True";
    if (OpenAdsOrInterstitialOpened) return "'OpenAdsOrInterstitialOpened:True";
    if (VideoOpened) return "'VideoOpened:True";
    if (AppLeaving >= 1) return fmt::format("'AppLeaving:{}", AppLeaving);
    if (const int first = FirstLevelWithInterstitials(isOnFocus); conditionLevel && level < first)
        return fmt::format(" Level condition not valid level={} < {}(condition)", level, first);
    if (!CheckConditionTimeGap(level, isOnFocus))
        return fmt::format(" Time gap invalid {} < interstitial_time_gap={})", Since(m_LastShown.any),
                           RemoteInt(Key::interstitial_time_gap));
    return std::nullopt;
}

// The time since the last interstitial or video is tested first, then the gap for the kind of
// request. With a common gap of 30 s, an interstitial 20 s ago refuses this one, while one 40 s
// ago leads on to the in-game or on-focus gap. A gap that has just been reached counts as passed.
bool AdsManager::CheckConditionTimeGap(int level, bool isOnFocus) const {
    const auto gap = [level](Key table, int fallback = 0) -> float {
        const SharedRemoteConfigController* remote = SharedRemoteConfigController::Current();
        return remote ? remote->GetValueByLevel(table, level, fallback) : fallback;
    };
    const float common = gap(Key::by_level_condition_inter_common_time_gap);
    const float afterVideo = gap(Key::by_level_condition_inter_rw_time_gap);
    if (Since(m_LastShown.any) < common || Since(m_LastShown.video) < afterVideo) return false;
    // The plain interstitial_time_gap counts only when both gaps above are 0, as they are without
    // a controller; a common gap of 30 s sets it aside.
    if (common == 0 && afterVideo == 0 &&
        Since(m_LastShown.any) <
            gap(Key::by_level_condition_interstitial_time_gap, RemoteInt(Key::interstitial_time_gap)))
        return false;
    if (!isOnFocus) return Since(m_LastShown.inGame) >= gap(Key::by_level_condition_ads_ingame_time_gap);
    return Since(m_LastShown.onFocus) >=
           gap(Key::by_level_condition_ads_on_focus_time_gap, RemoteInt(Key::ads_on_focus_time_gap));
}

AdsInstance* AdsManager::GetInterstitialAds() const {
    if (m_Ready.empty()) Log::Error("Kelvo no AdsIntance initialized");
    AdsInstance* source = First(&AdsInstance::IsInterstitialReady);
    if (source) Log::Info("ads ready:{}", source->GetNode().Name());
    return source;
}

// The log line is written each time, but the event needs a connection, a selected adapter and over
// 60 s since the later of the last such event and the last interstitial. With a failure posted at
// 100 s and an ad shown at 130 s, the next can go out after 190 s.
void AdsManager::ReportNoInterstitial() {
    LogAds(fmt::format("Couldn't start inters Ads : No ads ready, total source ={}", m_Selected.size()));
    if (!Kernel::IsInternetConnection() || m_Selected.empty() ||
        Since(std::max(m_LastTimeFailed, m_LastShown.any)) <= kFailureReportGap)
        return;
    CustomKelvoLog("show_interstitial_fail_no_ads").Post(true);
    m_LastTimeFailed = Time::Now();
}

// Takes the log by value and holds a Ref to the adapter, because the routine outlives the call
// that started it. If the adapter has reported the end before the time-out, the queue is already
// empty and the last call does nothing.
Routine AdsManager::ShowBehindCover(KelvoLogShowInterstitial log, bool isOnFocus, Ref<AdsInstance> source,
                                    int loadingIndex) {
    co_await LoadingTransition::Instance->LoadingIn(loadingIndex, false);
    ShowInters(std::move(log), isOnFocus, *source);
    co_await Seconds(timeOutInter);
    StartCallbackInter();
}

void AdsManager::ShowInters(KelvoLogShowInterstitial log, bool isOnFocus, AdsInstance& source) {
    source.ShowInterstitial(isOnFocus);
    // Stamps the shared time and that of one kind only: an in-game ad leaves the on-focus time
    // alone, and the reverse.
    m_LastShown.any = (isOnFocus ? m_LastShown.onFocus : m_LastShown.inGame) = Time::Now();
    PostAdScreen("inter_ads");
    onInterstitialShow(true);
    log.Post();
    LogAdView("show_interstitial");
    Kernel::LogAppFlyer(EventNameEnumForAf::show_interstitial);
    LogAds("ShowInterstitial invoked");
    kShowInterCount.Increase();
}

// Both the adapters and the time-out come here. The exchange empties the queue before the routine
// starts, so whichever is second finds nothing and each action runs once.
void AdsManager::StartCallbackInter() {
    if (!m_Continuations.empty()) StartRoutine(RunContinuations(std::exchange(m_Continuations, {})));
}

Routine AdsManager::RunContinuations(std::vector<Action> continuations) {
    // Lets the call that reported the end of the ad return first, so a continuation does not run
    // inside an adapter's callback.
    co_await EndOfFrame();
    // A caller's fault must not leave the cover up.
    const Action runAll = [&continuations] {
        for (const Action& continuation : continuations)
            if (continuation) RunCallback("after an interstitial", continuation);
    };
    if (LoadingTransition::Instance)
        co_await LoadingTransition::Instance->LoadingOut(runAll);
    else
        runAll();
}

// Moves the shared time only; the in-game and on-focus times stay.
void AdsManager::FakeLastTimeShowBanner() { m_LastShown.any = Time::Now(); }

// A one-time popup needs an exact match: with the default 1 it is allowed after the first
// interstitial and no longer after the second. Otherwise reaching the number is enough, and the
// default 0 allows it from the start.
bool AdsManager::CanShowPopupNoAds(bool onetime) const {
    if (IsNoAds()) return false;
    const int first = RemoteInt(Key::show_interstitial_first_no_ads, onetime ? 1 : 0);
    return onetime ? kShowInterCount.Value() == first : kShowInterCount.Value() >= first;
}

void AdsManager::ShowVideoAds(Action rewardedAction, const std::string& placementName) {
    KelvoLogVideoRewarded log;
    log.placement = placementName;
    ShowVideoAds(std::move(rewardedAction), log);
}

void AdsManager::ShowVideoAds(Action rewardedAction, const KelvoLogVideoRewarded& log, Action notRewarded) {
    AdsInstance* source = First(&AdsInstance::IsVideoAdsReady);
    // A request that is still unanswered keeps its video.
    if (!source || m_Video) {
        if (notRewarded) notRewarded();
        return;
    }
    SetRewardedLogName(log);
    TimeStartVideo = Time::Unscaled();
    // Must be in place before the adapter is asked to show: AdsInstanceAdmob reports the reward
    // and the end inside ShowVideoAds, and OnVideoFinishHandler would find no request to pay.
    m_Video = {std::move(rewardedAction), std::move(notRewarded), log};
    // A wait left over from the last video would clear VideoOpened during this one.
    m_VideoOpenedWait.Stop();
    // A reward that came just after the close leaves this timer running, and it would refuse the
    // new request.
    m_LateRewardWait.Stop();
    source->ShowVideoAds();
    VideoOpened = true;
    m_LastShown.video = Time::Now();
    Kernel::LogStartVideo(KelvoAnalyticTracker::RewardedLogPlacement);
    PostAdScreen("rewarded_ads");
}

void AdsManager::SetRewardedLogName(const KelvoLogVideoRewarded& log) {
    KelvoAnalyticTracker::RewardedLogPlacement = log.placement;
}

void AdsManager::AddOnVideoLoaded(std::function<void(bool)> setActiveAds, const Object* owner) {
    m_Events.VideoLoaded.Add(owner, std::move(setActiveAds));
}

void AdsManager::OnVideoFinishHandler() {
    // Taken out before the reward runs, so the action may ask for another video at once, and a
    // second report or a late refusal finds nothing to answer.
    std::optional<VideoRequest> video = std::exchange(m_Video, std::nullopt);
    if (!video) return;
    if (video->rewarded) RunCallback("video reward", video->rewarded);
    video->log.Post();
    isVideoReady = IsVideoAdsReady();
    Kernel::LogAppFlyer(EventNameEnumForAf::video_rewarded);
    LogAdView("video_rewarded");
}

void AdsManager::OnVideoEnded() {
    m_VideoOpenedWait.Stop();
    m_VideoOpenedWait = StartRoutine(WaitForVideoOpenedFalse());
    if (m_Video) m_LateRewardWait = After(RealSeconds(kLateRewardSeconds), [this] { RefuseVideoReward(); });
}

void AdsManager::RefuseVideoReward() {
    const std::optional<VideoRequest> video = std::exchange(m_Video, std::nullopt);
    if (video && video->notRewarded) video->notRewarded();
}

void AdsManager::OnApplicationPause(bool paused) {
    UIDebugLog::Log0(fmt::format("OnApplicationPause {}", FlagText(paused)));
    if (paused) m_ApplicationOutTime = Time::Real();
}

void AdsManager::OnApplicationFocus(bool focused) {
    if (focused) Time::SetScale(1);
    UIDebugLog::Log0(fmt::format("OnApplicationFocus {}", FlagText(focused)));
    if (Time::Now() > kConsentRetryFrom) LoadGdpr();
    if (!focused) {
        m_LastOutFocusTime = Time::Wall();
        m_ApplicationOutTime = Time::Real();
    } else if (Initialized()) {
        OnFocusGained();
    }
}

void AdsManager::OnFocusGained() {
    if (RemoteConfigHelper::GetValueBoolean(Key::turn_off_focus_ads)) {
        LogAds("RemoteConfigKey.turn_off_focus_ads.GetValueBoolean()True");
        CountDownAppLeaving();
    } else if (const auto refusal = RefusalOfFocusAd()) {
        LogAds("Show inters fail :" + *refusal);
    } else {
        After(Seconds(0.1), [this] { ShowIntersOnFocus(); });
    }
}

// Also changes state: a long absence makes the adapters load afresh, and each refusal but that of
// OnApplicationFocusValid sets AppLeaving to 0, which ends its hold on interstitials.
std::optional<std::string> AdsManager::RefusalOfFocusAd() {
    const auto noLongerLeaving = [](const char* reason) {
        AppLeaving = 0;
        return reason;
    };
    if (WasAwayLongEnoughToDispose()) {
        ClearAds();
        return noLongerLeaving("Dispose all ads");
    }
    if (!Kernel::IsReady()) return noLongerLeaving(" Kernel not ready");
    if (Time::Now() < kFocusAdsFrom) return noLongerLeaving(" Time too soon < 3s");
    if (!OnApplicationFocusValid()) return " OnApplicationFocusValid is False";
    const double away = Time::Real() - m_ApplicationOutTime;
    if (away > kLongestAbsence) {
        // Restarts the measure, so that another gain of focus without a new stamp does not count
        // the same absence again.
        m_ApplicationOutTime = Time::Real();
        return noLongerLeaving(" _applicationOutTime too long");
    }
    if (away < RemoteInt(Key::min_seconds_out_focus, 10)) return noLongerLeaving(" _applicationOutTime too short");
    return std::nullopt;
}

// Counts whole seconds by the wall clock and needs strictly more than the setting: with 600, an
// absence of 600.9 s keeps the ads and one of 601 s drops them.
bool AdsManager::WasAwayLongEnoughToDispose() const {
    if (!FireBaseController::FireBaseRemoteReady || !m_LastOutFocusTime) return false;
    const auto away = std::chrono::floor<std::chrono::seconds>(Time::Wall() - *m_LastOutFocusTime);
    return RemoteInt(Key::seconds_to_dispose_ads) < away.count();
}

void AdsManager::ShowIntersOnFocus() {
    if (!ShowInterstitial(KelvoLogCreator::CreateDefaultLogInterstitial("on_focus"), true, inFocusIntersLevelCondition))
        OnInterstitialAdsNotShow(true);
    // Comes after the request, which is refused while AppLeaving is 1 or more; counting first
    // would turn a 1 into 0 and let the ad through.
    CountDownAppLeaving();
    if (BannerOpened) StartRoutine(WaitForBannerOpenedFalse());
}

void AdsManager::ResetTimeShowOnFocusInter() {
    AppLeaving = kAwayAfterAppOpenAd;
    CountDownAppLeaving();
}

void AdsManager::CountDownAppLeaving() {
    // Two countdowns at once would take two from AppLeaving each second.
    if (m_AppLeavingCountdown.IsRunning()) return;
    // The lambda captures nothing, because the routine outlives the lambda object; AppLeaving is
    // static and needs no capture.
    m_AppLeavingCountdown = StartRoutine([]() -> Routine {
        while (AppLeaving > 0) {
            // The first step is taken at once, so 10 reaches 0 after about 9 s.
            --AppLeaving;
            co_await Seconds(1);
        }
    });
}

}  // namespace scoop::sdk
