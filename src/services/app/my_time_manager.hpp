#pragma once

#include <functional>
#include <utility>

#include "engine/core/date_time.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

// The clock of the shop's timers and offers. It is the device's: no server is asked, and nothing here can fail.
class MyTimeManager : public SingletonObject<MyTimeManager> {
public:
    using TimeCallback = std::function<void(bool success, DateTime time)>;

    static MyTimeManager& getInstance() { return SingletonObject::getInstance("MyTimeManager"); }

    // Always true, with the local time.
    std::pair<bool, DateTime> GetTimeNow() const { return {true, DateTime::Now()}; }
    void LogTimeOpenGame();
    // Seconds, cut to hundredths.
    double GetTimeFromOpenGame() const;
    // Answers before it returns.
    void LoadServerTime(const TimeCallback& onComplete = {});
    void SetToday();
    // With no server clock there is nothing to reload.
    void ReloadServerTime() {}

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    DateTime m_ServerTime;
    bool m_IsSyncTimeWithServer = false;
    double m_TimeOpenGame = 0;
};

}  // namespace scoop
