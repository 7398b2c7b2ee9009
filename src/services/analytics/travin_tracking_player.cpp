// What the analytics facade says about the player.
#include <fmt/format.h>

#include "content/config/build_configs.hpp"
#include "data/db_helper.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_user_property.hpp"
#include "services/analytics/event_data.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/user_property.hpp"

namespace scoop {
namespace {

std::string ConfigVersion() { return std::to_string(BuildConfigs::NullableInstance()->CONFIG_VERSION); }

}  // namespace

void TravinTracking::SetFirebaseUserProperty(const DBGameData* gameData) {
    // A record passed in is used as it is. Otherwise current holds the loaded record until the
    // method ends, because gameData is only a raw pointer to it and could dangle if current were
    // in a narrower scope.
    const auto current = gameData ? nullptr : DBHelper::GetGameData();
    if (current) gameData = current.get();
    if (!gameData) return;
    const DBUserProperty& progress = gameData->data;
    // Each value still passes the ENABLE_PROPERTIES check. The default list has no exp, so this
    // one is sent only after a list that contains it has been assigned.
    SetFirebaseUserProperty(UserProperty::EXP, fmt::to_string(gameData->exp));
    // The text has no labels, so the order is its only key: ruby 5, gold 1200, 3 ruby spent and
    // 800 gold spent give "5 | 1200 | 3 | 800".
    SetFirebaseUserProperty(UserProperty::CURRENCY, fmt::format("{} | {} | {} | {}", gameData->ruby, gameData->gold,
                                                                progress.ruby_spent, progress.gold_spent));
    SetFirebaseUserProperty(UserProperty::LEVEL, std::to_string(gameData->level));
    SetFirebaseUserProperty(UserProperty::VERSION_CODE, ConfigVersion());
    SetFirebaseUserProperty(UserProperty::PURCHASE,
                            fmt::format("{} | {}", progress.usd_spent, progress.purchase_count));
    SetFirebaseUserProperty(UserProperty::AD_WATCHED, std::to_string(progress.ad_rewarded_video_watched));
    SetFirebaseUserProperty(UserProperty::INTER_WATCHED, std::to_string(progress.ad_inter_watched));
}

EventData TravinTracking::GetUserData(const DBGameData* gameData) {
    EventData data{{"config_set_name", DBHelper::GetConfigSetName()}, {"version_code", ConfigVersion()}};
    // Unlike SetFirebaseUserProperty, a null record is not replaced by the current player's; the
    // result then holds only the two configuration entries.
    if (!gameData) return data;
    const DBUserProperty& progress = gameData->data;
    data.AddAll(EventData{{"exp", fmt::to_string(gameData->exp)},
                          {"gold", gameData->gold},
                          {"ruby", gameData->ruby},
                          {"level", gameData->level},
                          {"ad_watched", progress.ad_rewarded_video_watched},
                          {"ruby_spent", progress.ruby_spent},
                          {"gold_spent", progress.gold_spent},
                          {"login_day_count", progress.login_day_count}});
    // Numbers become texts in this one step, so a level of 7 is returned as "7".
    return data.ToTexts();
}

}  // namespace scoop
