// The cache, the player and the game data. The facade's other parts are the db_helper_*.cpp beside this file.

#include "data/db_helper.hpp"

#include "data/records/meta_records.hpp"
#include "data/store/db_service.hpp"
#include "data/store/memory_cache.hpp"
#include "engine/core/log.hpp"
#include "foundation/application_config.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/digest_utils.hpp"

namespace scoop {
namespace {

// Whole tables are cached by record type, while the current game data and player are also held as
// shared records that are looked at first. ClearCache has to drop all three together, or a record
// left behind would still be served.
MemoryCache memoryCache;
std::shared_ptr<DBGameData> cache_gameData;
std::shared_ptr<DBPlayer> cache_player;

DBService& Store() { return DBService::getInstance(); }

template <class T>
CacheTable<T>& LoadedTable() {
    // The whole table is read when the cache asks for it. If the read throws, nothing is added to
    // the cache.
    if (memoryCache.NeedReloadCache<T>()) memoryCache.AddItems(Store().GetList<T>());
    return memoryCache.GetCacheTable<T>();
}

// What the read gives, or an empty value when it fails.
template <class Read>
auto OrEmpty(Read read) -> decltype(read()) {
    // The empty value is a value-initialised result: an empty list, an empty optional or a null
    // pointer. Callers cannot tell a failed read from missing data except by the log.
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Warning("Could not read the database: {}", error.what());
        return {};
    }
}

// The member pointer picks the counter to raise. The save is forced by default, so the count is
// written although the gold is unchanged. Without a player nothing is counted and the result is 0.
int CountAndSave(int DBUserProperty::*counter) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return 0;
    ++(gameData->data.*counter);
    DBHelper::SaveGameData(gameData);
    return gameData->data.*counter;
}

}  // namespace

template <class T>
std::vector<T> DBHelper::GetList() {
    return OrEmpty([] {
        std::vector<T> rows;
        // Rows are copied out, so a caller that changes the list does not change the cache.
        for (const auto& row : LoadedTable<T>().GetListItems()) rows.push_back(*row);
        return rows;
    });
}

template <class T>
std::optional<T> DBHelper::GetItemById(const std::string& id) {
    const auto row = LoadedTable<T>().GetItem(id);
    return row ? std::optional(*row) : std::nullopt;
}

template <class T>
void DBHelper::AddNewItem(const T& item) {
    AddNewItems(std::vector{item});
}

template <class T>
void DBHelper::AddNewItems(const std::vector<T>& items) {
    // A table that is not cached yet stays so, or these rows would pass for all of it.
    if (!memoryCache.NeedReloadCache<T>()) memoryCache.AddItems(items);
    Store().AddNewItems(items);
}

template <class T>
void DBHelper::SaveConfigs(const std::vector<T>& items) {
    // The next read fills the cache again, so it is right even if a transaction around this one is undone.
    memoryCache.GetCacheTable<T>().ClearItems();
    Store().SaveConfigs(items);
}

// The member templates are defined in this source file, so other sources can only link against the
// types instantiated here. A new record type needs its own line below.
#define FACADE_RECORD(T)                                                    \
    template std::vector<T> DBHelper::GetList<T>();                         \
    template std::optional<T> DBHelper::GetItemById<T>(const std::string&); \
    template void DBHelper::AddNewItem<T>(const T&);                        \
    template void DBHelper::AddNewItems<T>(const std::vector<T>&);          \
    template void DBHelper::SaveConfigs<T>(const std::vector<T>&)
FACADE_RECORD(DBAchievement);
FACADE_RECORD(DBConfigVersion);
FACADE_RECORD(DBErrorCode);
FACADE_RECORD(DBGachaBox);
FACADE_RECORD(DBGameConfig);
FACADE_RECORD(DBGameData);
FACADE_RECORD(DBPlayerLevel);
FACADE_RECORD(DBPlayerShopItem);
FACADE_RECORD(DBShopItem);
FACADE_RECORD(DBUpdateTask);

std::string DBHelper::GetPlayerId() { return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID); }

std::string DBHelper::GetPlayerToken() { return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN); }

std::shared_ptr<DBPlayer> DBHelper::GetPlayer() {
    return OrEmpty([] {
        const std::string id = GetPlayerId();
        // Comparing the uid makes a changed player id in the preferences take effect at the next
        // call. A player that was not found is not remembered as such: the null pointer leads to
        // another lookup.
        if (!cache_player || cache_player->uid != id) {
            const auto stored = Store().GetPlayer(id);
            cache_player = stored ? std::make_shared<DBPlayer>(*stored) : nullptr;
        }
        return cache_player;
    });
}

// Memory is updated before the store, so readers see the new player even if the write fails. Null
// only empties the cached player and writes nothing.
void DBHelper::SavePlayer(std::shared_ptr<DBPlayer> player) {
    cache_player = std::move(player);
    if (cache_player) RunCallback("saving the player", [] { Store().SavePlayer(*cache_player); });
}

std::shared_ptr<DBGameData> DBHelper::GetGameData() {
    return OrEmpty([] {
        const std::string id = GetPlayerId();
        // An empty id means that there is no player yet, so the table is not even loaded. A record
        // of another player is replaced by the one that belongs to the current id.
        if (!cache_gameData || cache_gameData->playerUid != id)
            cache_gameData = id.empty() ? nullptr : LoadedTable<DBGameData>().GetItem(id);
        return cache_gameData;
    });
}

// GetGameData also gives null when the read fails, so this throws then as well.
DBGameData& DBHelper::GameData() {
    const auto gameData = GetGameData();
    if (!gameData) throw std::logic_error("the device has no player yet");
    return *gameData;
}

void DBHelper::SaveGameData() { SaveGameData(GetGameData()); }

void DBHelper::SaveGameData(std::shared_ptr<DBGameData> gameData, bool forceSave) {
    // This must be worked out before the new record replaces the old one. A caller that changed
    // the shared record in place passes that same record: gold raised from 100 to 150 reads 150 on
    // both sides and shows no difference. Such a change is written only with forceSave, which is
    // the default.
    const bool hasChangeAssets = !gameData || !cache_gameData || cache_gameData->gold != gameData->gold;
    cache_gameData = std::move(gameData);
    if (hasChangeAssets || forceSave) InvokeSaveGameData(hasChangeAssets);
}

void DBHelper::SaveGameData(DBGameData& gameData, bool forceSave) {
    // A record that a shared pointer already owns becomes the current one itself. Any other, such
    // as a local variable, is copied, and later changes to the original do not reach the current
    // game data.
    const auto shared = gameData.weak_from_this().lock();
    SaveGameData(shared ? shared : std::make_shared<DBGameData>(gameData), forceSave);
}

void DBHelper::InvokeSaveGameData(bool) { PersitGameData(); }

void DBHelper::PersitGameData() {
    if (!cache_gameData) return;
    // The cached table is brought up to date first, so GetList and GetItemById agree with the
    // current record even if the write fails. The store gets the whole record and not a
    // difference, which is why a later save makes up for a failed one.
    memoryCache.SaveItem(cache_gameData);
    RunCallback("saving the game", [] { Store().AddNewItem(*cache_gameData); });
}

// The cached table is emptied first, so that no row of a former player stays beside the new one.
// Null leaves no current record and hands the store an empty list. The store is called directly
// here, so its errors reach the caller, unlike in PersitGameData.
void DBHelper::ReplaceGameData(std::shared_ptr<DBGameData> gameData) {
    cache_gameData = std::move(gameData);
    auto& table = memoryCache.GetCacheTable<DBGameData>();
    table.ClearItems();
    table.SaveItem(cache_gameData);
    Store().ReplaceItems(cache_gameData ? std::vector{*cache_gameData} : std::vector<DBGameData>());
}

std::string DBHelper::GetGameDataHash(const DBGameData* gameData) {
    // Only `data` enters the hash, as JSON text joined to the pass phrase by an underscore; fields
    // outside it, such as playerUid, have no effect. Anything that alters the JSON text alters the
    // hash. Null gives an empty string.
    return gameData ? MyUtils::Md5Sum(JsonText(ToJson(gameData->data)) + "_" + ApplicationConfig::PASS_PHRASE()) : "";
}

// Nothing is saved first: changes made in place since the last save are gone from the record that
// the next GetGameData reads.
void DBHelper::ClearCache() {
    memoryCache.ClearCache();
    cache_gameData = nullptr;
    cache_player = nullptr;
}

void DBHelper::ClearAllPlayerData() {
    // Memory goes first, so the deleted player's records are not served from it afterwards.
    ClearCache();
    Store().ClearAllPlayerData();
}

int DBHelper::IncreaseAdCount_Inter() { return CountAndSave(&DBUserProperty::ad_inter_watched); }
int DBHelper::IncreaseAdCount_RewardedVideo() { return CountAndSave(&DBUserProperty::ad_rewarded_video_watched); }
int DBHelper::IncreaseAdCount_AppOpen() { return CountAndSave(&DBUserProperty::ad_app_open_watched); }

// Without a player the value is dropped silently.
void DBHelper::SetUserProperty(const std::string& key, const std::string& value) {
    const auto gameData = GetGameData();
    if (!gameData) return;
    SetUserProperty(*gameData, key, value);
    SaveGameData(gameData);
}

// Changes only the given record, creating the property map on first use; saving is left to the
// caller.
void DBHelper::SetUserProperty(DBGameData& gameData, const std::string& key, const std::string& value) {
    auto& properties = gameData.data.user_property;
    if (!properties) properties.emplace();
    (*properties)[key] = value;
}

std::string DBHelper::GetUserProperty(const std::string& key, const std::string& defaultValue) {
    const auto gameData = GetGameData();
    return gameData ? GetUserProperty(*gameData, key, defaultValue) : defaultValue;
}

std::string DBHelper::GetUserProperty(const DBGameData& gameData, const std::string& key,
                                      const std::string& defaultValue) {
    const auto& properties = gameData.data.user_property;
    const std::string value = properties ? properties->Get(key) : "";
    return value.empty() ? defaultValue : value;
}

int DBHelper::GetUserPropertyInt(const std::string& key, int defaultValue) {
    // A missing property arrives as empty text, and text that does not parse gives the default
    // too. A stored "0" is a real value and gives 0, whatever the default.
    return StringUtils::ParseInt(GetUserProperty(key)).value_or(defaultValue);
}

int DBHelper::GetUserPropertyInt(const DBGameData& gameData, const std::string& key, int defaultValue) {
    return StringUtils::ParseInt(GetUserProperty(gameData, key, "")).value_or(defaultValue);
}

// Unlike SetUserProperty this does not save, so the removal reaches the store with the next save
// of the game data.
void DBHelper::ClearUserProperty(const std::string& key) {
    const auto gameData = GetGameData();
    if (!gameData) return;
    auto& property = gameData->data.user_property;
    if (property) property->erase(key);
}

std::optional<DBGameConfig> DBHelper::GetGameConfigByName(const std::string& name) {
    // GetItemById throws when the read fails; here that is logged and looks the same as a name
    // that does not exist.
    return OrEmpty([&] { return GetItemById<DBGameConfig>(name); });
}

// The queue writes its rows behind the cache, so these ask the store.
std::vector<DBUpdateTask> DBHelper::GetPendingUpdateTask(int retryCount) {
    // A failed read gives an empty list, the same as having nothing pending.
    return OrEmpty([&] { return Store().GetPendingUpdateTask(retryCount); });
}

std::vector<DBUpdateTask> DBHelper::GetPendingTaskByNameCode(const std::string& nameCode, const std::string& type,
                                                             int retryCount) {
    return OrEmpty([&] { return Store().GetPendingTaskByNameCode(nameCode, type, retryCount); });
}

std::vector<DBUpdateTask> DBHelper::GetPendingTaskByNameCode(const std::string& nameCode, const std::string& type,
                                                             const std::string& data, int retryCount) {
    return OrEmpty([&] { return Store().GetPendingTaskByNameCode(nameCode, type, data, retryCount); });
}

}  // namespace scoop
