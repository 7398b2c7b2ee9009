#pragma once

#include <string>

// What the game asks of the device.
namespace scoop::MyUtils {

// The platform that the game reports to its server, as a number and by name.
inline constexpr int platform = 11;
inline std::string GetCurrentRuntimePlatform() { return "android"; }

bool CheckInternet();
void CopyToClipboard(const std::string& text);
std::string GetAppstoreURL();
int GetAndroidVersionCode();
// The device's language in the game's own lower-case codes, which are not all ISO: "cn", "vn". "en" when unknown.
std::string GetLanguageCode();
float GetScreenSizeInInches();
// Eight letters and digits.
std::string RandomName();

double ConvertBytesToMb(long long bytes);
double ConvertKbToMb(long long kilobytes);

}  // namespace scoop::MyUtils
