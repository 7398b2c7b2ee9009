/*
 * Writes the current CONFIG_VERSION to the preferences under PREF_CLIENT_LAST_VERSION;
 * RunMigration wraps that one step, so a standard exception from it ends as a log line.
 */
#include "foundation/settings/migration_mgr.hpp"

#include "content/config/build_configs.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {

void MigrationMgr::RunMigration() {
    try {
        SetMigrationComplete();
    } catch (const std::exception& error) {
        SimpleLog::LogError("The migration was not noted:", error.what());
    }
}

void MigrationMgr::SetMigrationComplete() {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CLIENT_LAST_VERSION,
                            BuildConfigs::NullableInstance()->CONFIG_VERSION);
}

}  // namespace scoop
