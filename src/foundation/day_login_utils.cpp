/*
 * Compares the stored login date with today's and records a new one. The check itself stores the
 * new time, so a second call on the same date returns false.
 */
#include "foundation/day_login_utils.hpp"

#include "data/db_helper.hpp"
#include "data/records/db_game_data.hpp"
#include "data/rewards/award_utils.hpp"

namespace scoop {

bool DayLoginUtils::IsNewDay() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    const DateTime now = DateTime::Now();
    if (!gameData || gameData->data.last_login.Date() == now.Date()) return false;

    ++gameData->data.login_day_count;
    gameData->data.last_login = now;
    AwardUtils::RecordAward(*gameData, GameAchievementVariable::Login, 1);
    DBHelper::SaveGameData(gameData, true);
    return true;
}

}  // namespace scoop
