/*
 * Answers questions about the player from the saved game, the active scene and the game data
 * manager, and passes advertisement counts on to DBHelper. It keeps no state, so each answer is
 * read afresh.
 */
#include "services/bridge/my_partner_sdk_bridge.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/records/db_game_data.hpp"
#include "data/records/db_user_property.hpp"
#include "engine/core/scenes.hpp"

namespace scoop {
namespace {

// Takes a pointer to a member, so one function serves different int fields of the save; without a
// save the answer is 0.
int Read(int DBGameData::*field) {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? (*gameData).*field : 0;
}

// Chosen by the pointer's class; these fields sit one step deeper, in the save's data member.
int Read(int DBUserProperty::*field) {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data.*field : 0;
}

}  // namespace

int MyPartnerSDKBridge::GetCurrentLevel() { return Read(&DBGameData::level); }

int MyPartnerSDKBridge::GetUnlockedLevel() { return Read(&DBGameData::unlocked_level); }

std::string MyPartnerSDKBridge::GetCurrentScreen() { return Scenes::ActiveName(); }

std::string MyPartnerSDKBridge::GetCurrentLocation() {
    // A scene under any other name counts as outgame, so renaming the game scene means changing
    // this text too.
    return GetCurrentScreen() == "GameScene" ? "ingame" : "outgame";
}

std::string MyPartnerSDKBridge::GetCurrentGameMode() { return EnumName(GameDataManager::getInstance().m_GameMode); }

int MyPartnerSDKBridge::GetNumberCompleteRewardedAds() { return Read(&DBUserProperty::ad_rewarded_video_watched); }

int MyPartnerSDKBridge::GetNumberCompleteInterAds() { return Read(&DBUserProperty::ad_inter_watched); }

int MyPartnerSDKBridge::GetNumberCompleteAppOpenAds() { return Read(&DBUserProperty::ad_app_open_watched); }

int MyPartnerSDKBridge::GetNumberShowedAds() {
    // Without a save all three terms are 0, and so is the sum.
    return GetNumberCompleteRewardedAds() + GetNumberCompleteInterAds() + GetNumberCompleteAppOpenAds();
}

int MyPartnerSDKBridge::IncreaseCountNumberAdShow_Inter() { return DBHelper::IncreaseAdCount_Inter(); }

int MyPartnerSDKBridge::IncreaseCountNumberAdShow_AppOpen() { return DBHelper::IncreaseAdCount_AppOpen(); }

int MyPartnerSDKBridge::IncreaseCountNumberAdShow_RewardedVideo() { return DBHelper::IncreaseAdCount_RewardedVideo(); }

}  // namespace scoop
