/*
 * Opens the end of a supermarket live with the plain base reward and records its award and quest
 * before CountPlay saves them. When a claim has been paid, OnClaimed tracks it and settles whether
 * the first journey is over.
 */
#include "live/ending/popup_end_live_supermarket.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_tracking.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {

PopupEndLiveSupermarket::PopupEndLiveSupermarket() {
    // Terms not named here keep their defaults, among them the experience key and both reward
    // reasons. The delay leaves the popup open for one second after a multiplied claim.
    m_Terms = {
        .videoPlacement = "end_live_sm_multiply", .interstitialPlacement = "PopupEndLiveSupermarket", .closeDelay = 1};
}

Task<BaseRewardResponse> PopupEndLiveSupermarket::Open(const Picture& screenShot) {
    ShowReward(m_BaseRewardGold, EnumName(GameDataManager::getInstance().m_GameMode), screenShot);
    InGameManager::TIME_END_MUKBANG = Time::Now();
    TrackLiveStep(GameEnums::LiveLocation::Supermarket, LiveStep::EndLive);
    GameTracking::Track_PlayedJourneyStep("EndLive_SM");

    DBGameData& gameData = DBHelper::GameData();
    AwardUtils::RecordAward(gameData, GameAchievementVariable::SupermarketLivestream);
    DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::MukbangInSupermarket, 1);
    CountPlay(EnumName(GameEnums::GameMode::SuperMarket));
    return WaitForClaim();
}

void PopupEndLiveSupermarket::OnClaimed() {
    TrackLiveStep(GameEnums::LiveLocation::Supermarket, LiveStep::LiveReward);
    GameTracking::Track_PlayedJourneyStep("LiveReward_SM");
    // Lunch follows only if the supermarket is unlocked first and lunch unlocks at level 2. If
    // either fails, the flag is cleared, which changes nothing once it is already false.
    const bool lunchFollows = GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST &&
                              GameFeaturesUtils::GetLevelUnlockFeature(GameFeature::Lunch) == 2;
    if (!lunchFollows) InGameManager::IS_FIRST_JOURNEY = false;
}

}  // namespace scoop
