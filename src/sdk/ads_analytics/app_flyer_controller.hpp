#pragma once

#include <string>

#include "sdk/ads_analytics/events/analytic_log.hpp"
#include "sdk/core/base_service.hpp"

namespace scoop::sdk {

// The attribution service. It registers the installation under an identifier of its own making, reports where the
// install came from to analytics once, and keeps the chief fields of that as user properties.
class AppFlyerController : public BaseService {
public:
    std::string devKey;
    std::string appID_GP;
    bool isDebug = false;
    // Sample conversion texts, for Test1 and Test2.
    std::string str1, str2;

    void Register() override;
    void Initialize() { SetInitialized(true); }

    // Neither waits nor checks that anything is ready.
    void SendEvent(const std::string& eventName, const EventValues& eventValues = {}) const;
    void ReloadGdprConsent();

    // The outside service's own identifier of this device.
    static std::string GetUserId();
    // Made at the first read, and then kept.
    static std::string CustomerUserId();
    static void SetCustomerUserId(const std::string& id);
    static bool ConversionLogged();
    static void SetConversionLogged(bool logged);
    // The rank of a conversion field; the lowest ranks get the event's 25 places.
    static int GetPrior(const std::string& compare);

    virtual void onConversionDataSuccess(const std::string& conversionData);
    virtual void onConversionDataFail(const std::string& error);
    virtual void onAppOpenAttribution(const std::string& attributionData);
    virtual void onAppOpenAttributionFailure(const std::string& error);
    void Test1() { onConversionDataSuccess(str1); }
    void Test2() { onConversionDataSuccess(str2); }

private:
    Routine HandOverUserId();
    Routine ReportConversion(std::string conversionData);
};

}  // namespace scoop::sdk
