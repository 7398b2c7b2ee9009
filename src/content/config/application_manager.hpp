#pragma once

#include <string>

#include "foundation/singleton_object.hpp"

namespace scoop {

// The application's start-up hooks and what it knows of the device's limits. On quitting it reports a running play.
class ApplicationManager : public SingletonObject<ApplicationManager> {
public:
    static ApplicationManager& getInstance() { return SingletonObject::getInstance("ApplicationManager"); }

    static inline int low_mem_device = 4096;  // Megabytes.
    static inline float low_battery = 0.1f;

    // Neither lets an error stop the start-up.
    void InitApp_GameOpen();
    void InitApp_AfterLoadConfig();

    static bool CheckIsLowMem();
    static bool CheckIsLowBattery();
    static bool CheckIsLowDevice();

    // Looks the country up if it is not known yet.
    static void UpdateCountry();
    static std::string GetCountryCode();
    static void SetCountryCode(const std::string& country);

    void Start() override;
    void OnApplicationQuit() override;
};

// The tracking-consent prompt, which this platform does not have.
struct ATTUtils {
    static void ShowATTDialog() {}
    static void CheckAndShowATT(const std::string& location) {}
};

}  // namespace scoop
