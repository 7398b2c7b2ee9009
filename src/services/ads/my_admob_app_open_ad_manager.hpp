#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "foundation/singleton_object.hpp"
#include "platform/ads.hpp"

namespace scoop {

// Keeps one app-open advertisement loaded, shows it on request or on a return to the foreground, and loads the next
// after each showing. A failed load is not retried. Every request's completion runs exactly once.
class MyAdmobAppOpenAdManager : public SingletonObject<MyAdmobAppOpenAdManager> {
public:
    static MyAdmobAppOpenAdManager& Instance() { return getInstance("AppOpenAdManager"); }

    bool IsAdAvailable() const { return m_AppOpenAd && m_AppOpenAd->CanShow(); }
    // Only the first call does anything.
    void InitSDK();
    void LoadAppOpenAd();
    // Completes when the advertisement is over, or at once when none is ready.
    void ShowAppOpenAd(const std::string& screen, Action onComplete = {});

    void Awake() override;

private:
    void OnAppStateChanged(platform::AppState state);
    void OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, const std::string& error);
    void OnPaid(const platform::AdValue& value);
    void EndShowing();

    std::shared_ptr<platform::AppOpenAd> m_AppOpenAd;
    Event<> m_OnComplete;
    std::string m_AdUnitId;
    bool m_IsInited = false;
};

}  // namespace scoop
