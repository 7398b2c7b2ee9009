#pragma once

#include <string>
#include <vector>

namespace scoop {

// The game's tunable values. A remote 0, 0.0 or empty text counts as no value and gives the caller's default, so a
// switch that is on by default is turned off by a negative number. Nothing here throws, and before the fetch has ended,
// or with no SDK running, the defaults come back.
class TravinFirebase_RemoteConfig {
public:
    static int GetConfigInt(const std::string& key, int defaultValue);
    static double GetConfigDouble(const std::string& key, double defaultValue);
    static std::string GetConfigString(const std::string& key, const std::string& defaultValue);
    // Unlike the others, a remote false stays false.
    static bool GetConfigBool(const std::string& key, bool defaultValue);
    // The pieces of "languages_enable", untrimmed.
    static std::vector<std::string> GetEnableLanguages();
};

}  // namespace scoop
