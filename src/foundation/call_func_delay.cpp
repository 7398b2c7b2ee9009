/*
 * Schedules callbacks on one shared instance, which getInstance finds or creates, in game time or
 * in real time. The static CallFunc only forwards to it.
 */
#include "foundation/call_func_delay.hpp"

#include "foundation/simple_log.hpp"

namespace scoop {

namespace {

constexpr const char* kNodeName = "CallFuncDelay";

}  // namespace

CallFuncDelay& CallFuncDelay::getInstance() { return FindOrCreate(kNodeName); }

RoutineHandle CallFuncDelay::CallFunc(float delay, bool isRealTime, Action function) {
    return getInstance().DoCallFunc(delay, isRealTime, std::move(function));
}

RoutineHandle CallFuncDelay::DoCallFunc(float delay, bool isRealTime, Action function) {
    return After(isRealTime ? RealSeconds(delay) : Seconds(delay), [function = std::move(function)] {
        // A std::exception from the callback is logged here and goes no further; an empty callback
        // is simply skipped.
        try {
            if (function) function();
        } catch (const std::exception& error) {
            SimpleLog::LogError("A delayed call failed:", error.what());
        }
    });
}

void CallFuncDelay::Awake() {
    if (ClaimInstance()) GetNode().SetName(kNodeName);
}

}  // namespace scoop
