/*
 * Loads the balance tables from JSON content and answers lookups in them. Each getter goes through
 * Table, which fills its cache on first use and afterwards returns the same rows, and most
 * single-row lookups then go through RowWith. The pointers handed out refer to rows inside those
 * caches, so callers must not delete them. A missing table behaves as an empty one, so lookups
 * give null and not an error.
 */
#include <algorithm>

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/record_json.hpp"

namespace scoop {
namespace {

// A table that is missing or cannot be read is empty, and is tried again the next time.
template <class Config, class Row>
const std::vector<Row>& Table(std::vector<Row>& cache, const std::string& name, std::vector<Row> Config::*rows) {
    // For "PlayerLevelSO" the existence test looks at
    // "content/ScriptableObjects/DataConfig/PlayerLevelSO.json", while the loader takes the path
    // without the folder and the extension.
    const std::string path = "ScriptableObjects/DataConfig/" + name;
    // The cache is assigned only after loading succeeds, so a failure leaves it empty. A file that
    // holds no rows also counts as not loaded and is read again on each call. Once there are rows
    // the cache is not reassigned here, which keeps pointers to them valid.
    if (cache.empty() && Resources::FindFile("content/" + path + ".json"))
        RunCallback("loading a table", [&] { cache = LoadContent<Config>(path).*rows; });
    return cache;
}

template <class Row, class Key>
const Row* RowWith(const std::vector<Row>& rows, Key Row::*field, const Key& key) {
    // Compares the chosen field of each row in table order, so the first of several rows with the
    // same key wins.
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? nullptr : &*row;
}

const SMItemSO* RandomProductOf(std::vector<std::string>& cache, const std::string& tableName) {
    // Both product tables share the PremiumFoodConfig layout, but each needs its own cache; with a
    // shared one, whichever loaded first would serve both.
    const std::vector<std::string>& nameCodes = Table(cache, tableName, &PremiumFoodConfig::listItems);
    // The empty test comes first so that a pick is never made from an empty list.
    return nameCodes.empty() ? nullptr : GameResourceManager::getInstance().GetSupermarketItem(Random::Pick(nameCodes));
}

}  // namespace

const std::vector<IceCreamType>& GameDataManager::GetListIceCreamMode() {
    static std::vector<IceCreamType> modes;
    return Table(modes, "IceCreamModeConfigSO", &IceCreamModeConfig::list_mode);
}

const PlayerLevel* GameDataManager::GetPlayerLevelConfig(int level) {
    return RowWith(Table(m_PlayerLevelTable, "PlayerLevelSO", &PlayerLevelConfig::m_LevelTable), &PlayerLevel::level,
                   level);
}

int GameDataManager::GetPlayerLevelConfigExp(int level) {
    const PlayerLevel* row = GetPlayerLevelConfig(level);
    // A result of 0 can mean a missing row as well as a row that needs no experience; use
    // GetPlayerLevelConfig to tell them apart.
    return row ? row->exp_need : 0;
}

const PlayerLevelFollow* GameDataManager::GetPlayerLevelFollow(int level) {
    const auto& rows = Table(m_PlayerLevelFollowTable, "PlayerLevelFollowSO", &PlayerLevelFollowConfig::config);
    const PlayerLevelFollow* row = RowWith(rows, &PlayerLevelFollow::level, level);
    // The fallback is the last row in file order, not the highest level, so the table should end
    // with the row meant for high levels. With rows 1, 2 and 3, level 7 gets row 3, and so does
    // level 0. The empty test guards the access to the last row.
    return row || rows.empty() ? row : &rows.back();
}

const EndLiveHeartComment* GameDataManager::GetPlayerEndLiveConfig(int level) {
    return RowWith(Table(m_PlayerEndLiveTable, "EndLiveConfigSO", &PlayerEndLiveConfig::table),
                   &EndLiveHeartComment::level, level);
}

const std::vector<PlayerFollowAchievmentData>& GameDataManager::GetFollowAchievementList() {
    return Table(m_FollowAchievementTable, "PlayerFollowAchivementSO", &PlayerFollowAchievmentConfig::data);
}

const PlayerFollowAchievmentData* GameDataManager::GetFollowAchievementByID(int id) {
    return RowWith(GetFollowAchievementList(), &PlayerFollowAchievmentData::id, id);
}

const PlayerFollowAchievmentData* GameDataManager::GetCurrentFollowAchievement(std::int64_t currentFollower) {
    const PlayerFollowAchievmentData* reached = nullptr;
    // Finds the largest requirement already met, in whatever order the rows stand. With 100, 500
    // and 1000, a count of 600 gives 500, exactly 500 gives 500, and 50 gives null.
    for (const PlayerFollowAchievmentData& row : GetFollowAchievementList())
        if (row.follower_need <= currentFollower && (!reached || row.follower_need > reached->follower_need))
            reached = &row;
    return reached;
}

const PlayerFollowAchievmentData* GameDataManager::GetNextFollowAchievement(std::int64_t currentFollower) {
    // Returns the first higher requirement in file order, so the rows must ascend for it to be the
    // nearest. With 100, 500 and 1000, a count of 500 gives 1000, and 1000 gives null because
    // nothing is left to reach.
    for (const PlayerFollowAchievmentData& row : GetFollowAchievementList())
        if (row.follower_need > currentFollower) return &row;
    return nullptr;
}

const std::vector<AwardDataModel>& GameDataManager::GetAwardDataModels() {
    return Table(m_AwardDataModels, "AwardDataConfigSO", &AwardDataConfig::m_MissionConfig);
}

const AwardDataModel* GameDataManager::GetAwardDataModel(const std::string& awardNamecode) {
    return RowWith(GetAwardDataModels(), &AwardDataModel::namecode, awardNamecode);
}

const std::vector<LunchUnlockData>& GameDataManager::GetLunchUnlockDataModels() {
    return Table(m_LunchUnlockData, "LunchUnlockDataConfigSO", &LunchUnlockFoodConfig::m_UnlockConfig);
}

const SMItemSO* GameDataManager::GetRandomPremiumFood() {
    return RandomProductOf(m_PremiumFoodDatas, "PremiumFoodConfigSO");
}
const SMItemSO* GameDataManager::GetRandomGachaMukbangItem() {
    return RandomProductOf(m_GachaMukbangItemsSO, "SMGachaConfigSO");
}

}  // namespace scoop
