#pragma once

#include <map>
#include <memory>
#include <optional>

#include "data/records/config_records.hpp"
#include "data/records/db_gacha_box.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_player.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/records/deco_reward_show_item.hpp"

namespace scoop {

struct BaseRewardData;
struct DBAchievement;
struct DBUpdateTask;
struct Tutorial;
struct TutorialAction;
struct TutorialConfigSO;

// The analytics parameters of a change. A change writes its own keys into the map it is given.
using CustomData = std::map<std::string, std::string>;

// The game's one way to its data, on the main thread. Reads come from memory. The current game data is one shared
// record that callers change in place and then save:
//
//     ++DBHelper::Progress().game_start_count;
//     DBHelper::SaveGameData();
//
// Only what is said to save does so. A failed save is logged, and made up for by the next one.
class DBHelper {
public:
    // Rows of any stored record type. GetList gives an empty list when the read fails; GetItemById, which goes by the
    // record's getId(), and SaveConfigs, which replaces the whole table, throw.
    template <class T>
    static std::vector<T> GetList();
    template <class T>
    static std::optional<T> GetItemById(const std::string& id);
    template <class T>
    static void AddNewItem(const T& item);
    template <class T>
    static void AddNewItems(const std::vector<T>& items);
    template <class T>
    static void SaveConfigs(const std::vector<T>& items);

    // The player.
    static std::string GetPlayerId();
    static std::string GetPlayerToken();
    static std::shared_ptr<DBPlayer> GetPlayer();
    static void SavePlayer(std::shared_ptr<DBPlayer> player);

    // Null until the device has a player.
    static std::shared_ptr<DBGameData> GetGameData();
    // The same for the screens, which only run with a player: these throw when there is none.
    static DBGameData& GameData();
    static DBUserProperty& Progress() { return GameData().data; }

    // Saves the current game data.
    static void SaveGameData();
    // Makes the record the current one, and writes it if forced or if its gold differs from the last one's.
    static void SaveGameData(std::shared_ptr<DBGameData> gameData, bool forceSave = true);
    static void SaveGameData(DBGameData& gameData, bool forceSave = true);
    static void InvokeSaveGameData(bool hasChangeAssets = false);
    // Writes the game data that is in memory, if there is any.
    static void PersitGameData();
    static void ReplaceGameData(std::shared_ptr<DBGameData> gameData);
    // A hook for a reward that has been applied; the game data is all there is to keep of it.
    static void SaveBaseReward(const BaseRewardData&) {}
    static std::string GetGameDataHash(const DBGameData* gameData);
    static void ClearCache();
    // Deletes the player, the game data, the purchases and the queued tasks.
    static void ClearAllPlayerData();

    // The server's configuration values. The pairs say whether the value was found.
    static std::optional<DBGameConfig> GetGameConfigByName(const std::string& name);
    static std::optional<DBGameConfig> GetGameConfigByName(const std::string& name,
                                                           const std::vector<DBGameConfig>& listConfig);
    static int GetConfigInt(const std::string& name, int defaultValue = 0);
    static int GetConfigInt(const std::string& name, const std::vector<DBGameConfig>& listConfig, int defaultValue);
    static float GetConfigFloat(const std::string& name, float defaultValue = 0);
    static std::string GetConfigString(const std::string& name, const std::string& defaultValue = "");
    static std::pair<bool, int> GetGameConfigInt(const std::string& name, int defaultValue);
    static std::pair<bool, float> GetGameConfigFloat(const std::string& name, float defaultValue);
    static std::pair<bool, double> GetGameConfigDouble(const std::string& name, double defaultValue);
    static std::pair<bool, std::string> GetGameConfigString(const std::string& name, const std::string& defaultValue);
    static std::vector<DBConfigVersion> GetConfigVersions();
    static std::optional<DBConfigVersion> GetConfigVersion(const std::string& name);
    static int GetVersionInt(const std::string& name, int defaultValue);
    static std::string GetConfigSetName();

    static std::vector<DBGachaBox> GetListGachaBox(const std::string& gachaBoxId);
    static std::vector<DBGachaBox> GetListGachaBox(const std::string& gachaBoxId, std::vector<DBGachaBox> listGachaBox);
    static std::vector<DBAchievement> GetListAchievementByType(const std::string& type);
    static std::vector<DBAchievement> GetListAchievementByVariable(const std::string& variable);
    static std::optional<DBAchievement> GetAchievement(const std::string& achivementId);
    static std::vector<DBPlayerLevel> GetListPlayerLevel();
    static std::optional<DBPlayerLevel> GetPlayerLevelConfig(int level);
    static std::optional<DBPlayerLevel> GetPlayerLevel(int level) { return GetPlayerLevelConfig(level); }
    static int GetXPLevel(int level);

    // Currencies. These report to analytics, with `location` as the reason; they check no balance and do not save.
    static void IncreaseGold(DBGameData& gameData, std::int64_t change, const std::string& location,
                             CustomData* customData = nullptr);
    static void DecreaseGold(DBGameData& gameData, std::int64_t change, const std::string& location,
                             CustomData* customData = nullptr);
    static void IncreaseRuby(DBGameData& gameData, std::int64_t change, const std::string& location,
                             CustomData* customData = nullptr);
    static void DecreaseRuby(DBGameData& gameData, std::int64_t change, const std::string& location,
                             CustomData* customData = nullptr);
    static void IncreaseSkipAdsToken(DBGameData& gameData, std::int64_t change, const std::string& location,
                                     CustomData* customData = nullptr);
    static void DecreaseSkipAdsToken(DBGameData& gameData, std::int64_t change, const std::string& location,
                                     CustomData* customData = nullptr);

    // Each counts one advertisement, saves and gives the new count.
    static int IncreaseAdCount_Inter();
    static int IncreaseAdCount_RewardedVideo();
    static int IncreaseAdCount_AppOpen();

    // Free values kept with the player. Setting one on the current game data saves; an empty value reads as missing.
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetUserProperty(DBGameData& gameData, const std::string& key, const std::string& value);
    static std::string GetUserProperty(const std::string& key, const std::string& defaultValue = "");
    static std::string GetUserProperty(const DBGameData& gameData, const std::string& key,
                                       const std::string& defaultValue);
    static int GetUserPropertyInt(const std::string& key, int defaultValue = 0);
    static int GetUserPropertyInt(const DBGameData& gameData, const std::string& key, int defaultValue);
    static void ClearUserProperty(const std::string& key);

    // Shop rows, in table order.
    static std::vector<DBShopItem> GetListShopItems();
    static std::vector<std::string> GetListShopItemsIAP();
    static std::vector<DBShopItem> GetListShopItemByCond(const std::string& cond);
    static std::optional<DBShopItem> GetShopByNameCode(const std::string& name_code);
    static std::optional<DBShopItem> GetShopItemByNameCode(const std::string& name_code);
    static std::optional<DBShopItem> GetShopItemByNameCode(const std::string& name_code,
                                                           const std::vector<DBShopItem>& listItems);
    static std::vector<DBShopItem> GetListShopItemsByCategory(const std::string& category);
    static std::vector<DBShopItem> GetListShopItemsByCategory(const std::string& category,
                                                              std::vector<DBShopItem> listItems);
    static std::vector<DBShopItem> GetListShopItemsByCategories(const std::vector<std::string>& categories);

    // Offer and chest timers.
    static std::optional<DateTime> GetOfferPopupTime(const std::string& offerNameCode);
    static std::optional<DateTime> GetOfferPopupTime(const DBGameData& gameData, const std::string& offerNameCode);
    static void SetOfferPopupTime(const std::string& offerNameCode, DateTime timeOpen);
    static void SetOfferPopupTime(DBGameData& gameData, const std::string& offerNameCode, DateTime timeOpen);
    static void ClearOfferPopupTime(const std::string& offerNameCode);
    static void ClearOfferPopupTime(DBGameData& gameData, const std::string& offerNameCode);
    static void SetOfferStartTime(const std::string& offerNameCode, DateTime timeOpen);
    static void RemoveOfferStartTime(const std::string& offerNameCode);
    static int GetChestWorld(const std::string& chestNameCode);
    static void SetChestWorld(const std::string& chestNameCode, int world);
    // A chest's timer starts when it is first asked for, or long before if the first opening is free.
    static DateTime GetChestTime(const std::string& chestNameCode);
    static void SetChestTime(const std::string& chestNameCode, DateTime timeOpen);
    static float GetChestAdsCooldownByPercent(int world);

    // Shop counters. Setting or resetting the watched and the free ones saves.
    static int GetShopBuy(const std::string& key);
    static int GetShopBuy(const DBGameData& gameData, const std::string& key);
    static void SetShopBuy(const std::string& key, int value);
    static int GetShopItemWatch(const std::string& name_code);
    static void SetShopItemWatch(const std::string& name_code, int value);
    static int GetShopItemFree(const std::string& name_code);
    static void SetShopItemFree(const std::string& name_code, int value);
    static void ResetShopItemWatch();
    static void ResetShopItemFree();
    static int GetMaxShopItemFree();
    static int GetGoldPatrolHourly() { return 1000; }

    // Data-driven tutorials. An unknown one is null and has no actions.
    static const TutorialConfigSO& GetTutorialConfigSO();
    static const Tutorial* GetTutorialByNameCode(const std::string& nameCode);
    static const Tutorial* GetTutorialByTrigger(const std::string& trigger);
    static std::vector<TutorialAction> GetTutorialActions(int tutorialId);

    // Pending synchronisation tasks; a `retryCount` above 0 leaves out those that have failed more often.
    static std::vector<DBUpdateTask> GetPendingUpdateTask(int retryCount);
    static std::vector<DBUpdateTask> GetPendingTaskByNameCode(const std::string& nameCode, const std::string& type,
                                                              int retryCount);
    static std::vector<DBUpdateTask> GetPendingTaskByNameCode(const std::string& nameCode, const std::string& type,
                                                              const std::string& data, int retryCount);

    // Grants copies of a decoration and says whether it is new. Every copy beyond the first one owned becomes gold.
    // A name code that no item has is logged and grants nothing.
    static bool UnlockDecoration(DBGameData& gameData, DecoItemType type, const std::string& nameCode, int count,
                                 const std::string& location);
    static std::vector<DecoRewardShowItem> UnlockDecorations(DBGameData& gameData, DecoItemType type,
                                                             const TextMap<int>& decorations,
                                                             const std::string& location);
    static bool IsUnlockDecoration(const DBGameData& gameData, DecoItemType type, const std::string& nameCode);
    // These only mark the item as owned.
    static void UnlockDecorationByNamecode(DBGameData& gameData, DecoItemType type, const std::string& nameCode);
    static void UnlockSkin(DBGameData& gameData, const std::string& nameCode);
    static void UnlockPet(DBGameData& gameData, const std::string& nameCode);
    static void UnlockWall(DBGameData& gameData, const std::string& nameCode);
    static void UnlockTable(DBGameData& gameData, const std::string& nameCode);
    static void UnlockFood(DBGameData& gameData, const std::string& nameCode);
    static std::int64_t ConvertDecorationToGold(const std::string& nameCode, int count);
};

}  // namespace scoop
