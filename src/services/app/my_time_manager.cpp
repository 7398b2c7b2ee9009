/*
 * Measures the time since a stored start and answers requests for the server time with the device
 * clock, marking the time as synchronised until the application loses focus or is paused.
 */
#include "services/app/my_time_manager.hpp"

#include <cmath>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "foundation/utils/time_utils.hpp"

namespace scoop {

void MyTimeManager::LogTimeOpenGame() { m_TimeOpenGame = MyUtils::GetCurrentTimeInSeconds(); }

double MyTimeManager::GetTimeFromOpenGame() const {
    // Truncation happens on whole hundredths: 12.349 s becomes 1234, then 12.34.
    return static_cast<float>(std::trunc((MyUtils::GetCurrentTimeInSeconds() - m_TimeOpenGame) * 100)) / 100.0f;
}

void MyTimeManager::LoadServerTime(const TimeCallback& onComplete) {
    m_IsSyncTimeWithServer = true;
    if (onComplete) onComplete(true, GetTimeNow().second);
}

void MyTimeManager::SetToday() {
    // The callback has already run when this call returns, so m_ServerTime is set at once.
    LoadServerTime([this](bool success, DateTime time) { m_ServerTime = success ? time : DateTime::Now(); });
}

void MyTimeManager::OnApplicationFocus(bool focused) {
    if (!focused) m_IsSyncTimeWithServer = false;
}

void MyTimeManager::OnApplicationPause(bool paused) {
    Log::Info("Out Of App");
    if (paused) m_IsSyncTimeWithServer = false;
}

}  // namespace scoop
