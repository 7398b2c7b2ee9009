#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.hpp"

namespace scoop {

// Counts frames of time from the player's first start. An interval of 0 or less gives whole seconds.
struct GameTime {
    // When start-up finished, in UTC.
    static inline DateTime start_game_time;

    static DateTime GetInitTime();
    static std::int64_t GetTimeFrameNowMin(int minuteInterval);
    static std::int64_t GetTimeFrameNowSec(int secondInterval);
    static std::string GetTimeFrameNowString(int minuteInterval);
};

}  // namespace scoop
