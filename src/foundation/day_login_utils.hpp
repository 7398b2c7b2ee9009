#pragma once

namespace scoop {

struct DayLoginUtils {
    // Counts and saves a login when the local date differs, either way, from that of the last one, and tells whether it
    // did. Without a progress record it does nothing.
    static bool IsNewDay();
};

}  // namespace scoop
