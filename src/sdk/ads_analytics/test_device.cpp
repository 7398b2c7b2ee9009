#include "sdk/ads_analytics/test_device.hpp"

#include <algorithm>

#include "platform/android_bridge.hpp"
#include "sdk/core/player_pref.hpp"
#include "sdk/core/sdk_extensions.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {

std::string KelvoExtenstions::GetAdmobTestDeviceID() {
    platform::AndroidBridge& android = platform::Android();
    const platform::AndroidValue resolver = android.Call(android.CurrentActivity(), "getContentResolver");
    return Md5Hex(android.Call({"android.provider.Settings$Secure"}, "getString", {resolver, std::string("android_id")})
                      .As<std::string>());
}

void KelvoExtenstions::SetTestDeviceAdmob(bool remove) {
    std::string id = GetAdmobTestDeviceID();
    std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    UIDebugLog::Log(id);
    const PlayerPrefString stored(EnumName(PlayerPrefEnum::test_device_id));
    if (remove)
        stored.Clear();
    else
        stored.SetValue(id);
}

}  // namespace scoop::sdk
