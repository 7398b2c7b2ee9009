/*
 * Asks a Java plug-in for the remaining memory through the Android bridge and compares the answer
 * with a threshold. IsDeviceWeak wraps that check and raises the event on every call that finds
 * memory low, not only on the first.
 */
#include "services/ads/android_memory_checker.hpp"

#include <fmt/format.h>

#include "foundation/simple_log.hpp"
#include "platform/android_bridge.hpp"

namespace scoop {
namespace {

constexpr char kPluginClass[] = "app.platform.MemoryCheck";

std::optional<platform::AndroidObject> Plugin() {
    static std::optional<platform::AndroidObject> plugin;
    // Only a found instance is cached; while the class or its instance is missing, each call looks
    // again.
    if (!plugin && platform::Android().HasClass(kPluginClass)) {
        const platform::AndroidValue instance = platform::Android().Call({kPluginClass}, "instance");
        if (!instance.IsNull()) plugin = instance.As<platform::AndroidObject>();
    }
    return plugin;
}

}  // namespace

bool AndroidMemoryChecker::IsDeviceWeak(int weakMemThreshold) {
    const bool weak = CheckLowFreeMemoryOnNativeFunction(weakMemThreshold);
    if (weak) s_OnLowMemory();
    return weak;
}

bool AndroidMemoryChecker::CheckLowFreeMemoryOnNativeFunction(int weakMemThreshold) {
    // Covers the plug-in lookup and the activity as well as the query, so a bridge error in any of
    // them counts as enough memory.
    try {
        const std::optional<platform::AndroidObject> plugin = Plugin();
        const platform::AndroidObject activity = platform::Android().CurrentActivity();
        if (!plugin || activity.name.empty()) {
            SimpleLog::Log("remainMemory nullllll");
            return false;
        }
        const int remaining = platform::Android().Call(*plugin, "GetAndroidRemainMemory", {activity}).As<int>();
        SimpleLog::Log(fmt::format("remainMemory: {}", remaining));
        // The threshold itself counts as low: with 200, a reading of 200 gives true and 201 gives
        // false.
        return remaining <= weakMemThreshold;
    } catch (const platform::AndroidError&) {
        return false;
    }
}

}  // namespace scoop
