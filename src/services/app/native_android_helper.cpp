/*
 * Reads the Android API level through the platform bridge and asks for the notification permission
 * when that level calls for it.
 */
#include "services/app/native_android_helper.hpp"

#include "platform/android_bridge.hpp"

namespace scoop {

int NativeAndroidHelper::GetAndroidSDKLevel() {
    try {
        return platform::Android().Field({"android.os.Build$VERSION"}, "SDK_INT").As<int>();
    } catch (const platform::AndroidError&) {
        // Zero lies below the threshold in RequestNotificationPermission, so an unreadable level
        // leads to no request.
        return 0;
    }
}

void NativeAndroidHelper::RequestNotificationPermission() {
    constexpr int kLastLevelWithoutPermission = 32;
    constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
    if (GetAndroidSDKLevel() > kLastLevelWithoutPermission && !platform::Android().HasPermission(kPermission))
        platform::Android().RequestPermission(kPermission);
}

}  // namespace scoop
