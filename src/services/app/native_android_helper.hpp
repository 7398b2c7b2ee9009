#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "foundation/singleton_object.hpp"

namespace scoop {

// The system's version and the permission to post notifications.
class NativeAndroidHelper : public SingletonObject<NativeAndroidHelper> {
public:
    static NativeAndroidHelper& getInstance() { return SingletonObject::getInstance("NativeAndroidHelper"); }

    // 0 when it cannot be read.
    static int GetAndroidSDKLevel();
    // Asks only on a system that needs the permission, and only while it is not granted.
    static void RequestNotificationPermission();
};

struct GetBuildNum {
    // Empty on every system but iOS.
    static std::string GetIOSBuildNum() { return {}; }
};

// The place for the game services' own per-frame work, of which there is none.
class MyGoogleUtils : public Component {};

}  // namespace scoop
