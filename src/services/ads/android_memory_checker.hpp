#pragma once

#include "engine/core/event.hpp"

namespace scoop {

// Asks the device's memory plug-in whether free memory, in megabytes, is at or below a threshold. Without the plug-in,
// or when it fails, the answer is no.
class AndroidMemoryChecker {
public:
    static inline Event<> s_OnLowMemory;

    // Also raises s_OnLowMemory when it is.
    static bool IsDeviceWeak(int weakMemThreshold);
    static bool CheckLowFreeMemoryOnNativeFunction(int weakMemThreshold);
};

}  // namespace scoop
