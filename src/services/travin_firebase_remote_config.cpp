/*
 * Reads typed values from the SDK's remote configuration. The number and text getters pass their
 * read to ReadOr, which puts the default in place of an empty value or an exception; the switch
 * getter hands its default to the SDK and catches exceptions itself.
 */
#include "services/travin_firebase_remote_config.hpp"

#include "foundation/text/string_utils.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop {
namespace {

// The read comes in as a callable so that it runs inside the try. With a default of 5, a remote 0
// gives 5 and a remote -1 gives -1.
template <class T, class Read>
T ReadOr(const T& defaultValue, Read read) {
    try {
        const T value = static_cast<T>(read());
        return value == T{} ? defaultValue : value;
    } catch (const std::exception&) {
        // A remote text of the wrong kind counts as no value.
        return defaultValue;
    }
}

}  // namespace

int TravinFirebase_RemoteConfig::GetConfigInt(const std::string& key, int defaultValue) {
    return ReadOr(defaultValue, [&] { return sdk::RemoteConfigHelper::GetValueInt(key, 0); });
}

double TravinFirebase_RemoteConfig::GetConfigDouble(const std::string& key, double defaultValue) {
    return ReadOr(defaultValue, [&] { return sdk::RemoteConfigHelper::GetValueDouble(key); });
}

std::string TravinFirebase_RemoteConfig::GetConfigString(const std::string& key, const std::string& defaultValue) {
    return ReadOr(defaultValue, [&] { return sdk::RemoteConfigHelper::GetValueString(key); });
}

bool TravinFirebase_RemoteConfig::GetConfigBool(const std::string& key, bool defaultValue) {
    try {
        return sdk::RemoteConfigHelper::GetValueBoolean(key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

std::vector<std::string> TravinFirebase_RemoteConfig::GetEnableLanguages() {
    return StringUtils::Split(GetConfigString("languages_enable", "en"), ',');
}

}  // namespace scoop
