#include "foundation/utils/device_utils.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/android_bridge.hpp"
#include "platform/device.hpp"

namespace scoop::MyUtils {

namespace {

// In the order of platform::SystemLanguage.
constexpr std::array kLanguageCodes = {"AF", "AR", "EU", "BY", "BG", "CA", "CN", "CS", "DA", "NL",
                                       "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                       "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                       "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VN"};

}  // namespace

bool CheckInternet() { return platform::Device().IsOnline(); }

void CopyToClipboard(const std::string& text) { platform::Device().SetClipboard(text); }

std::string GetAppstoreURL() {
    return platform::Settings().storeUrl + "/store/apps/details?id=" + platform::Settings().appId;
}

int GetAndroidVersionCode() {
    using platform::AndroidObject;
    platform::AndroidBridge& android = platform::Android();
    const auto manager = android.Call(android.CurrentActivity(), "getPackageManager").As<AndroidObject>();
    const auto package = android.Call(manager, "getPackageInfo", {platform::Settings().appId, 0}).As<AndroidObject>();
    const int code = android.Field(package, "versionCode").As<int>();
    Log::Info("versionCode:{}", code);
    return code;
}

std::string GetLanguageCode() {
    const auto language = static_cast<size_t>(platform::Device().Language());
    const char* code = language < kLanguageCodes.size() ? kLanguageCodes[language] : "EN";
    Log::Info("Lang: {}", code);
    return StringUtils::ToLower(code);
}

float GetScreenSizeInInches() { return Length(Screen::Size()) / platform::Device().ScreenDpi(); }

std::string RandomName() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name;
    while (name.size() < 8) name += Random::Pick(kAlphabet);
    return name;
}

double ConvertBytesToMb(long long bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

double ConvertKbToMb(long long kilobytes) { return static_cast<float>(kilobytes) / 1024; }

}  // namespace scoop::MyUtils
