#pragma once

#include <string>

#include "foundation/singleton_object.hpp"
#include "services/analytics/purchase_item_data.hpp"

namespace scoop {

namespace platform {
struct AdInfo;
}

// The game's own use of the attribution service: it forwards where an installation came from to the analytics, and
// reports advertisements, levels and purchases. Nothing is sent for a tester or while attribution is switched off.
class MyAppsFlyer : public SingletonObject<MyAppsFlyer> {
public:
    static MyAppsFlyer& getInstance() { return SingletonObject::getInstance("MyAppsFlyer"); }

    void InitSDK();
    // Once, and only after InitSDK.
    void StartSDK();
    // This platform has no tracking prompt to wait for.
    void DoWaitATTResult() {}

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void TrackAdInterNeedShow(const std::string& placement);
    void TrackAdInterShowSuccess(const std::string& placement);
    void TrackAdRewardNeedShow(const std::string& placement);
    void TrackAdRewardShowSuccess(const std::string& placement);
    void TrackLevelAchieved(int level);
    void TrackLevelCompleted(int level);
    void OnAdRevenuePaidEvent(const platform::AdInfo* adInfo);
    // Only writes a debug line.
    void TrackAppsFlyerAdRevenue(const std::string& adNetwork, const std::string& adUnitName,
                                 const std::string& adFormat, const std::string& placement, double revenue);
    // What is left of a price after the store's share and taxes.
    static std::string GetAppsflyerRevenue(double amount);
    void TrackAppsFlyerPurchaseEvent(const PurchaseItemData& product);

private:
    bool m_IsInited = false;
    bool m_IsStarted = false;
};

}  // namespace scoop
