/*
 * Loads the wheel's prizes and daily limits and answers whether another spin is allowed, and
 * whether it is free. It reads the stored count but doesn't change it.
 */
#include "home/lucky_wheel/lucky_wheel_manager.hpp"

#include "content/game_features_utils.hpp"
#include "content/items/template_path.hpp"
#include "data/db_helper.hpp"
#include "engine/core/record_json.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

void LuckyWheelManager::Awake() {
    if (ClaimInstance()) Init();
}

void LuckyWheelManager::Init() {
    LuckyWheelConfigSO& config = luckyWheelConfigSO;
    config = LoadContent<LuckyWheelConfigSO>("ScriptableObjects/DataConfig/LuckyWheelConfigSO");
    // The loaded values serve as defaults for the remote ones, so the content must be loaded
    // first.
    config.dailyFreeSpinCount =
        TravinFirebase_RemoteConfig::GetConfigInt("lucky_wheel_daily_free_spin_count", config.dailyFreeSpinCount);
    config.dailySpinCount =
        TravinFirebase_RemoteConfig::GetConfigInt("lucky_wheel_daily_spin_count", config.dailySpinCount);
}

bool LuckyWheelManager::CanSpin() const {
    // A wheel without prizes allows no spin, since there would be nothing to draw.
    return GameFeaturesUtils::IsUnlockedFeature(GameFeature::LuckyWheel) && !luckyWheelConfigSO.data.empty() &&
           DBHelper::Progress().lucky_wheel_spin_count < luckyWheelConfigSO.dailySpinCount;
}

bool LuckyWheelManager::CanSpinFree() const {
    // With 1 free spin out of 4, a count of 0 is free, 1 to 3 are allowed but not free, and 4
    // allows none.
    return CanSpin() && DBHelper::Progress().lucky_wheel_spin_count < luckyWheelConfigSO.dailyFreeSpinCount;
}

}  // namespace scoop
