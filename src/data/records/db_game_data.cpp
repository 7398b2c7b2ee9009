/*
 * Builds the starting state of a save: a row with a fresh uid, whose progress record already
 * counts one login day.
 */
#include "data/records/db_game_data.hpp"

#include "data/records/guid.hpp"

namespace scoop {

std::shared_ptr<DBGameData> DBGameData::NewGameData() {
    auto gameData = std::make_shared<DBGameData>();
    gameData->uid = NewGuid();
    return gameData;
}

DBUserProperty DBGameData::NewUserProperties() {
    DBUserProperty properties;
    properties.login_day_count = 1;
    return properties;
}

}  // namespace scoop
