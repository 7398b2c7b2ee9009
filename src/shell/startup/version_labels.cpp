/*
 * Fills the two version labels of the splash screen. The short one is set as soon as its node
 * awakes; the detailed one starts empty and is filled a quarter of a second later from the player,
 * build and server data.
 */
#include "shell/startup/version_labels.hpp"

#include "content/config/build_configs.hpp"
#include "content/config/my_firebase.hpp"
#include "data/db_helper.hpp"
#include "data/server/api_helper.hpp"
#include "data/server/api_service.hpp"
#include "engine/core/date_time.hpp"
#include "engine/host/build_info.hpp"
#include "engine/render/text.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"
#include "platform/settings.hpp"
#include "services/app/native_android_helper.hpp"

namespace scoop {
namespace {

std::string VersionLine() {
    const auto player = DBHelper::GetPlayer();
    // Falls back from game_id to username, and to nothing while there is no player.
    const std::string identifier = !player ? "" : player->game_id.empty() ? player->username : player->game_id;
    // Reads "Live" only if the endpoint equals the configured address exactly; a different
    // spelling of the same address gives "Test".
    const char* environment =
        APIService::getInstance().API_ENDPOINT == platform::Settings().gameServerUrl ? "Live" : "Test";
    const std::string version = platform::Settings().appVersion + GetBuildNum::GetIOSBuildNum();
    if (!ApplicationConfig::TEST_MODE)
        return fmt::format("{}-{}-{}-{}", identifier, version, APIHelper::CONFIG_SET_NAME, environment);

    const DateTime built = DateTime::FromUnixSeconds(static_cast<double>(BuildInfo::Time().time_since_epoch().count()));
    return fmt::format("{}:Version {}-{}.{}({}) Date:{}", identifier, environment, version,
                       BuildConfigs::NullableInstance()->CONFIG_VERSION, MyFirebase::GetConfigSetName(),
                       built.ToString());
}

}  // namespace

void AppVersionLabel::Start() {
    if (!text) text = GetNode().Require<Text>();
    text->SetText("");
    CallFuncDelay::CallFunc(0.25f, true, Guard([this] { UpdateVersionInfo(); }));
}

void AppVersionLabel::UpdateVersionInfo() {
    // If building the line throws, the label stays blank and the error is logged, so a diagnostic
    // text cannot stop the start-up.
    try {
        text->SetText(VersionLine());
    } catch (const std::exception& error) {
        SimpleLog::LogError(error.what());
    }
}

void LbVersion::UpdateVersion() { GetNode().Require<Text>().SetText("v." + platform::Settings().appVersion); }

}  // namespace scoop
