/*
 * Splits the UTC time since the saved init_time into equal intervals and gives the number of the
 * current one, also as a string key.
 */
#include "shell/startup/game_time.hpp"

#include "data/db_helper.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {

DateTime GameTime::GetInitTime() { return DBHelper::Progress().init_time; }

std::int64_t GameTime::GetTimeFrameNowMin(int minuteInterval) {
    if (minuteInterval <= 0) return GetTimeFrameNowSec(0);
    const DateTime now = DateTime::UtcNow();
    const double minutes = (now - GetInitTime()).TotalMinutes();
    SimpleLog::Log("game time", now.ToString(), GetInitTime().ToString(), minutes, minutes / minuteInterval);
    // Whole intervals only: 95 minutes at an interval of 30 give 3.17, so frame 3. The cast cuts
    // toward zero, so a clock slightly before the init time still gives 0.
    return static_cast<std::int64_t>(minutes / minuteInterval);
}

std::int64_t GameTime::GetTimeFrameNowSec(int secondInterval) {
    const double seconds = (DateTime::UtcNow() - GetInitTime()).TotalSeconds();
    return static_cast<std::int64_t>(secondInterval <= 0 ? seconds : static_cast<float>(seconds) / secondInterval);
}

std::string GameTime::GetTimeFrameNowString(int minuteInterval) {
    return "game_time_" + std::to_string(GetTimeFrameNowMin(minuteInterval));
}

}  // namespace scoop
