/*
 * Loads the build's configuration once, fills some empty identifiers from the platform settings,
 * and derives the version code and the store packs from it.
 */
#include "content/config/build_configs.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/record_json.hpp"
#include "platform/settings.hpp"

namespace scoop {
namespace {

BuildConfigs Load() {
    BuildConfigs configs;
    // The assignment happens only after a complete load, so an error leaves the defaults in place.
    RunCallback("loading the build configuration", [&] { configs = LoadContent<BuildConfigs>("BuildConfigs"); });
    const platform::SettingValues& settings = platform::Settings();
    // A value from the file wins; the setting is used only for an empty field.
    const auto fallBack = [](std::string& field, const std::string& setting) {
        if (field.empty()) field = setting;
    };
    fallBack(configs.AdmobAppOpenAdAndroid, settings.appOpenNetworkUnit);
    fallBack(configs.IronSrcKeyAndroid, settings.adSecondNetworkKey);
    fallBack(configs.AppsFlyerDevKey, settings.attributionDevKey);
    fallBack(configs.AppsFlyerAppID, settings.attributionAppId);
    return configs;
}

}  // namespace

std::string MyIAPPackModel::GetDefaultDisplayPrice() const { return fmt::format("${}", price_usd); }

const BuildConfigs* BuildConfigs::NullableInstance() {
    // Read at the first call and then kept, so the settings must be ready by then.
    static const BuildConfigs instance = Load();
    return &instance;
}

int BuildConfigs::GetVersionCode() {
    const BuildConfigs& configs = *NullableInstance();
    // The client version and the build number have two digits each, so both must stay below 100.
    // The defaults 1, 1 and 2 give 10010102.
    return 10000000 + configs.CONFIG_VERSION * 10000 + configs.CLIENT_VERSION * 100 + configs.BUILD_NUMBER;
}

MyIAPPackModel BuildConfigs::GetIAPModel(const std::string& packNameCode) const {
    const auto pack = std::ranges::find(m_ListIAPPack, packNameCode, &MyIAPPackModel::pack_name_code);
    return pack != m_ListIAPPack.end() ? *pack : MyIAPPackModel{packNameCode, packNameCode, packNameCode, 1};
}

}  // namespace scoop
