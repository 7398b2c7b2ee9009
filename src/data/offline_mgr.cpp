/*
 * Creates and repairs the local player: a token, an account and a game record that belong
 * together. The token has to be set first, because both records take their player id from
 * DBHelper. InitData starts from nothing, while EnsurePlayer checks the three parts in that order
 * and fills in what is lacking.
 */
#include "data/offline_mgr.hpp"

#include "content/config/application_manager.hpp"
#include "content/config/build_configs.hpp"
#include "data/db_helper.hpp"
#include "data/records/guid.hpp"
#include "data/server/api_helper.hpp"
#include "engine/core/log.hpp"
#include "foundation/application_config.hpp"
#include "foundation/utils/device_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {
namespace {

constexpr int kFirstGold = 10'000;
constexpr int kCheatGold = 1'000'000;
constexpr int kCheatLevel = 20;

void CreatePlayer() {
    auto player = std::make_shared<DBPlayer>();
    player->uid = DBHelper::GetPlayerId();
    player->username = player->game_id = "Player";
    player->os_type = MyUtils::GetCurrentRuntimePlatform();
    player->country_code = ApplicationManager::GetCountryCode();
    player->last_config = player->first_config = BuildConfigs::NullableInstance()->CONFIG_VERSION;
    DBHelper::SavePlayer(player);
}

void CreateGameData() {
    const bool cheat = ApplicationConfig::CHEAT_MODE;
    const auto gameData = DBGameData::NewGameData();
    gameData->playerUid = DBHelper::GetPlayerId();
    // A normal player starts at level 1 with the remotely configured gold, or 10,000 by default;
    // cheat mode starts at level 20 with 1,000,000 and, below, with advertisements removed.
    gameData->gold = cheat ? kCheatGold : TravinFirebase_RemoteConfig::GetConfigInt("cf_sm_first_gold", kFirstGold);
    gameData->level = cheat ? kCheatLevel : 1;
    DBHelper::SaveGameData(gameData);
    if (!cheat) return;
    TravinAdUtils::SetRemoveAds_RewardedVideo(true);
    TravinAdUtils::SetRemoveAds(true);
}

}  // namespace

std::shared_ptr<DBGameData> OfflineMgr::InitData(std::string newPlayerID) {
    DBHelper::ClearAllPlayerData();
    APIHelper::SetPlayerToken(newPlayerID.empty() ? NewGuid() : newPlayerID);
    CreatePlayer();
    CreateGameData();
    return DBHelper::GetGameData();
}

std::shared_ptr<DBGameData> OfflineMgr::EnsurePlayer() {
    const std::string token = DBHelper::GetPlayerToken();
    if (token.empty()) {
        // Without a token, a stored game is still worth saving: the last one in the list gives its
        // player id as the new token. Only a device with no stored game gets a full new start,
        // since InitData wipes everything.
        const auto saves = DBHelper::GetList<DBGameData>();
        if (saves.empty()) return InitData();
        Log::Warning("The player token is lost; going on with the stored game");
        APIHelper::SetPlayerToken(saves.back().playerUid);
    } else if (DBHelper::GetPlayerId().empty()) {
        // The token is there but the player id is not; setting the same token again restores the
        // id before the records are looked up.
        APIHelper::SetPlayerToken(token);
    }
    if (!DBHelper::GetPlayer()) {
        Log::Warning("The device's player has no stored account; making a new one");
        CreatePlayer();
    }
    if (!DBHelper::GetGameData()) {
        Log::Warning("The device's player has no stored game; starting a new one");
        CreateGameData();
    }
    return DBHelper::GetGameData();
}

}  // namespace scoop
