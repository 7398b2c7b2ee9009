/*
 * Answers which lunch foods the player has and keeps the current goal up to date, from the saved
 * progress and the goal table. What is owned is a list of names, so an enum value is turned into
 * its name before it is looked up. An unlock adds a name, saves, and then lets CheckLunchGoal move
 * on; the video offer ends in the same method.
 */
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "modes/lunch_milktea/lunch/unlock/popup_unlock_lunch_food.hpp"

namespace scoop {
namespace {

bool Owns(const std::string& namecode) { return std::ranges::count(DBHelper::Progress().unlocked_lunch, namecode) > 0; }

}  // namespace

const LunchFoodSO* LunchUtils::FindFood(const std::string& namecode) {
    const auto code = ParseEnum<LunchFoodNamecode>(namecode);
    return code ? GameResourceManager::getInstance().GetLunchFoodSO(*code) : nullptr;
}

std::string LunchUtils::LocalizedName(const LunchFoodSO& food) {
    const std::string term = EnumName(food.namecode_enum) + "_name";
    return LanguageUtils::GetLocalizeString(term, term, LanguageCategory::Lunch);
}

const LunchUnlockData* LunchUtils::FindGoal(LunchFoodNamecode food) {
    const auto& goals = GameDataManager::GetLunchUnlockDataModels();
    const auto row = std::ranges::find(goals, food, &LunchUnlockData::foodNamecode);
    // The pointer leads into the goal table itself, so it holds only while the table is left as it
    // is.
    return row == goals.end() ? nullptr : &*row;
}

bool LunchUtils::IsUnlocked(LunchFoodNamecode food) { return Owns(EnumName(food)); }

void LunchUtils::CheckLunchGoal() {
    NullableText& goal = DBHelper::Progress().current_lunch_goal;
    // Set ahead for both early returns; only a table without a locked food gets past the loop and
    // clears it. With rows A, B and C, and A and B owned, an owned or empty goal becomes C. Once C
    // is owned too, the old goal text stays and the flag is what counts.
    InGameManager::HAVE_LUNCH_GOAL = true;
    if (!goal.empty() && !Owns(goal)) return;
    for (const LunchUnlockData& row : GameDataManager::GetLunchUnlockDataModels()) {
        if (IsUnlocked(row.foodNamecode)) continue;
        goal = EnumName(row.foodNamecode);
        DBHelper::SaveGameData();
        return;
    }
    InGameManager::HAVE_LUNCH_GOAL = false;
}

void LunchUtils::UnlockLunchFood(const std::string& namecode) {
    DBHelper::Progress().unlocked_lunch.push_back(namecode);
    DBHelper::SaveGameData();
    // Must follow the push: before it, the new food would still count as locked and stay the goal.
    CheckLunchGoal();
}

Task<bool> LunchUtils::UnlockByAdvertisement(const LunchFoodSO* food) {
    if (!co_await PopupUnlockLunchFoodAds::getInstance().ShowAsync(*food)) co_return false;
    const std::vector<std::string> unlocked{EnumName(food->namecode_enum)};
    // The food is saved before it is announced, so closing the game during the announcement does
    // not lose it. A refused offer has returned earlier and changed nothing.
    UnlockLunchFood(unlocked.front());
    co_await PopupUnlockLunchFood::getInstance().ShowAsync(unlocked);
    co_return true;
}

}  // namespace scoop
