/*
 * Raises or recounts the award counters and grants the awards whose goals they reach. Both entry
 * points go through GrantIfReached, which notes the name code in the player's progress and in a
 * queue in memory. CheckPendingUnlockAward later empties that queue one award at a time.
 */
#include "data/rewards/award_utils.hpp"

#include <deque>

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/records/amounts.hpp"

namespace scoop::AwardUtils {
namespace {

// Shared by the whole process. An award leaves it once taken, while award_earned keeps the
// permanent note.
std::deque<std::string> pendingUnlockAward;

// The earned list is what stops a second grant, as the counter stays at or above the goal
// afterwards. Gives true only for a new grant.
bool GrantIfReached(DBUserProperty& progress, const AwardDataModel& award) {
    if (progress.award_variable.Get(EnumName(award.questType)) < award.goal) return false;
    if (std::ranges::count(progress.award_earned, award.namecode) > 0) return false;
    progress.award_earned.push_back(award.namecode);
    pendingUnlockAward.push_back(award.namecode);
    return true;
}

// Says whether the score was another one.
bool SetScore(DBUserProperty& progress, GameAchievementVariable variable, int score) {
    // A missing counter reads as 0, so setting it to 0 counts as no change and adds no entry.
    if (progress.award_variable.Get(EnumName(variable)) == score) return false;
    progress.award_variable[EnumName(variable)] = score;
    return true;
}

int CountOwned(const DBUserProperty& progress, DecoItemType type) {
    return static_cast<int>(progress.item_unlocked.Get(EnumName(type)).size());
}

}  // namespace

void RecordAward(DBGameData& gameData, GameAchievementVariable variable, std::int64_t score) {
    // The score is first limited to an int, then added. This must come before the loop, which
    // compares the new total with the goals.
    amounts::AddTo(gameData.data.award_variable[EnumName(variable)], amounts::Limit(score));
    for (const AwardDataModel& award : GameDataManager::GetAwardDataModels())
        if (award.questType == variable) GrantIfReached(gameData.data, award);
}

void CheckExistingAward() {
    DBUserProperty& progress = DBHelper::Progress();
    bool changed = false;
    // Without a skin entry the skin counter keeps its value instead of being set to 0.
    if (progress.item_unlocked.contains(EnumName(DecoItemType::Skin)))
        changed |= SetScore(progress, GameAchievementVariable::GetSkin, CountOwned(progress, DecoItemType::Skin));
    int decorations = 0;
    for (DecoItemType type : EnumValues<DecoItemType>()) decorations += CountOwned(progress, type);
    // Skins count here too: 2 skins and 3 pets make 5.
    changed |= SetScore(progress, GameAchievementVariable::GetDeco, decorations);

    // The |= always runs the grant; a short-circuiting || would stop granting after the first
    // change.
    for (const AwardDataModel& award : GameDataManager::GetAwardDataModels())
        changed |= GrantIfReached(progress, award);
    if (changed) DBHelper::SaveGameData();
}

std::optional<std::string> CheckPendingUnlockAward() {
    if (pendingUnlockAward.empty()) return std::nullopt;
    // Moved out before pop_front destroys the element.
    std::string namecode = std::move(pendingUnlockAward.front());
    pendingUnlockAward.pop_front();
    return namecode;
}

}  // namespace scoop::AwardUtils
