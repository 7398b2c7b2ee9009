#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads_analytics/ads/ads_instance.hpp"
#include "sdk/ads_analytics/events/event_catalogue.hpp"
#include "sdk/core/base_action.hpp"
#include "sdk/core/base_service.hpp"

namespace scoop::sdk {

// The ad service. It selects among the adapters on its node, routes every request to those that have reported
// themselves ready, and decides whether an interstitial may be shown. No caller is left waiting: an interstitial's
// continuation runs once whether or not an ad is shown, and a video is answered exactly once.
class AdsManager : public BaseService {
public:
    // Shared with the adapters.
    static inline bool showBannerOnLoad = true;
    static inline bool NotShowBanner = false;
    static inline float BannerHeight = 0;
    // The seconds for which interstitials stay refused after the player was sent out of the application.
    static inline int AppLeaving = 0;
    static inline bool VideoOpened = false;
    static inline bool OpenAdsOrInterstitialOpened = false;
    static inline bool BannerOpened = false;
    // With true, when a return to the application showed no interstitial.
    static inline Event<bool> OnInterstitialAdsNotShow;

    static bool NoAds();
    static void SetNoAds(bool noAds);
    static int PlayTimesOrLevel();
    static void SetPlayTimesOrLevel(int value);
    static bool IsAdsOpened() { return VideoOpened || OpenAdsOrInterstitialOpened || BannerOpened; }

    bool waitConsentForm = false;
    bool inFocusIntersLevelCondition = true;
    // Seconds of play, over all runs, before the first interstitial.
    int countDownFirstTime = 0;
    // Behind the loading cover, the continuation starts after this long even if the ad is still open.
    float timeOutInter = 5;

    // Once, when every selected adapter is ready.
    BaseAction<> onReady;
    BooleanAction onInterstitialShow;
    Event<bool> OnNoAdsUpdate;

    bool ConsentReady = false;
    bool ValidTimePlayShowAds = false;
    bool TrueInitialized = false;
    bool isVideoReady = false;
    // On the unscaled clock.
    float TimeStartVideo = 0;
    float TimeStartInters = 0;

    void Awake() override;
    void Register() override;
    bool Initialized() const override;
    bool CalculateWaitConsent() const;
    void ForceConsenReady() { ConsentReady = true; }
    // The adapter of exactly that class, if it was set up.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(FindAdapter(typeid(T)));
    }

    // Interstitials. Both forms tell whether an ad is being shown.
    bool ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                          const std::vector<LogParameter>& logs = {});
    bool ShowInterstitial(const KelvoLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                          Action actionAfterAds = {}, int loadingIndex = 0);
    // The adapter whose interstitial the rules allow now, or null.
    AdsInstance* IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus);
    bool CheckConditionTimeGap(int level, bool isOnFocus) const;
    AdsInstance* GetInterstitialAds() const;
    bool IsInterstitialAdsReady() const { return GetInterstitialAds() != nullptr; }
    bool IsIntersShowing() const { return First(&AdsInstance::IntersIsShowing); }
    // Restarts the gaps as if an interstitial had just been shown.
    void FakeLastTimeShowBanner();
    void ShowIntersOnFocus();
    bool CanShowPopupNoAds(bool onetime) const;

    // Rewarded videos. Exactly one of the two actions runs, once: notRewarded at once if no video is ready, or shortly
    // after the video was closed early or failed to display.
    void ShowVideoAds(Action rewardedAction, const KelvoLogVideoRewarded& log, Action notRewarded = {});
    void ShowVideoAds(Action rewardedAction, const std::string& placementName);
    bool IsVideoAdsReady() const { return First(&AdsInstance::IsVideoAdsReady); }
    bool IsVideoShowing() const { return First(&AdsInstance::VideoIsShowing); }
    // With a null owner the listener stays for good.
    void AddOnVideoLoaded(std::function<void(bool)> setActiveAds, const Object* owner = nullptr);

    // No-ads stops banners, rectangles, native ads and interstitials, but not videos.
    virtual bool IsNoAds() const { return NoAds(); }
    virtual void EnableNoAds();
    void DisableNoAds();
    void CheckNoAds();
    // Makes every adapter load afresh.
    void ClearAds() { ForEach(&AdsInstance::RequestNewAds); }

    // The other formats.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner() { ForEach(&AdsInstance::DestroyBanner); }
    bool IsBannerShowing() const { return First(&AdsInstance::BannerIsShowing); }
    void StartEnableBanner();
    void CheckShowBanner();
    void RequestBannerForce();
    void SwitchBanner(bool toNative);
    void ShowNativeBanner();
    void HideNativeBanner() { ForEach(&AdsInstance::HideNativeBanner); }
    void HideNative() { HideNativeBanner(); }
    void ShowMrecBanner();
    void HideMrecBanner() { ForEach(&AdsInstance::HideMrecBanner); }
    bool IsMrecBannerReady() const { return First(&AdsInstance::IsMrecBannerReady); }
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner() { ForEach(&AdsInstance::HideCollapsibleBanner); }
    bool IsCollapsibleBannerReady() const { return First(&AdsInstance::IsCollapsibleBannerReady); }
    bool IsNativeAdReady() const { return First(&AdsInstance::IsNativeAdReady); }
    INativeAd* GetNativeAd() const;
    void HideNativeAd() { ForEach(&AdsInstance::HideNativeAd); }
    void ShowAppOpenAds();
    bool IsAppOpenAdsReady() const { return First(&AdsInstance::IsAppOpenAdsReady); }

    // Consent and diagnostics.
    void LoadGdpr();
    void CheckShowLogAtt(const std::string& action, const std::string& status);
    void AskAtt() { CheckShowLogAtt("CALL", "call"); }
    void EnableTestAdsThenClearAds();
    void ShowAdsIds() { ForEach(&AdsInstance::ShowId); }
    void ShowDebugInspector();
    void test() const;

    // For the adapters: a full-screen ad is over; an app-open ad has closed.
    void StartCallbackInter();
    void ResetTimeShowOnFocusInter();
    // Each clears its flag 3 s later.
    Routine WaitForVideoOpenedFalse();
    Routine WaitForInterstitialOpenedFalse();
    Routine WaitForBannerOpenedFalse();

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

protected:
    virtual bool CustomValid() const { return true; }
    virtual void SetRewardedLogName(const KelvoLogVideoRewarded& log);
    virtual bool OnApplicationFocusValid() const { return true; }

private:
    struct VideoRequest {
        Action rewarded;
        Action notRewarded;
        KelvoLogVideoRewarded log;
    };
    // Game-clock times, early enough for the first ad of a run to pass every gap.
    struct LastShown {
        float any = -999, inGame = -999, onFocus = -999, video = -999;
    };

    AdsInstance* First(bool (AdsInstance::*question)() const) const;
    void ForEach(void (AdsInstance::*command)()) const;
    AdsInstance* FindAdapter(const std::type_info& type) const;
    std::vector<Ref<AdsInstance>> SelectAdapters() const;
    void SetUpAdapters();
    void CheckInitialized(int index);
    Routine CountDownFirstTime();

    std::optional<std::string> RefusalOfInterstitial(int level, bool conditionLevel, bool isOnFocus) const;
    void ReportNoInterstitial();
    void ShowInters(KelvoLogShowInterstitial log, bool isOnFocus, AdsInstance& source);
    Routine ShowBehindCover(KelvoLogShowInterstitial log, bool isOnFocus, Ref<AdsInstance> source, int loadingIndex);
    Routine RunContinuations(std::vector<Action> continuations);

    void OnVideoFinishHandler();
    void OnVideoEnded();
    void RefuseVideoReward();

    void OnFocusGained();
    std::optional<std::string> RefusalOfFocusAd();
    bool WasAwayLongEnoughToDispose() const;
    void CountDownAppLeaving();

    AdapterEvents m_Events;
    std::vector<Ref<AdsInstance>> m_Selected;
    std::vector<Ref<AdsInstance>> m_Ready;
    bool m_AdaptersSetUp = false;
    LastShown m_LastShown;
    float m_LastTimeFailed = 0;
    // Held from the request until the after-ad routine takes them; more than one only if requests overlap.
    std::vector<Action> m_Continuations;
    RoutineHandle m_CoverRoutine;
    std::optional<VideoRequest> m_Video;
    RoutineHandle m_LateRewardWait;
    RoutineHandle m_VideoOpenedWait;
    RoutineHandle m_AppLeavingCountdown;
    double m_ApplicationOutTime = 0;
    std::optional<std::chrono::system_clock::time_point> m_LastOutFocusTime;
};

}  // namespace scoop::sdk
