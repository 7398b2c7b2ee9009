/*
 * Opens the end of a home live and reports it: the reward is shown first, then quests and award
 * are recorded, and CountPlay follows because it saves them. The claim later adds its own tracking
 * through OnClaimed.
 */
#include "live/ending/popup_end_live_ice_cream.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_tracking.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {

Task<BaseRewardResponse> PopupEndLiveIceCream::Open(const Picture& screenShot) {
    // Indexed by the value of IceCreamType, so the order here must follow that enum.
    constexpr DailyQuestType kQuests[] = {DailyQuestType::Mukbang_Basic, DailyQuestType::Mukbang_Cone,
                                          DailyQuestType::Mukbang_Roll};
    const GameDataManager& session = GameDataManager::getInstance();
    const IceCreamType kind = session.m_MakeIceCreamMode;
    ShowIceCreamReward(EnumName(session.m_GameMode) + "_" + EnumName(kind), screenShot);
    TrackLiveStep(LiveLocationOf(kind), LiveStep::EndLive);
    GameTracking::Track_JourneyStep(kind, "EndLive");
    InGameManager::TIME_END_MUKBANG = Time::Now();

    DBGameData& gameData = DBHelper::GameData();
    DailyQuestManager::getInstance().RecordAddQuest(gameData, kQuests[static_cast<int>(kind)], 1);
    AwardUtils::RecordAward(gameData, GameAchievementVariable::MainLivestream);
    DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::MukbangInHome, 1);
    gameData.data.last_mode_play = EnumName(kind);
    CountPlay(EnumName(kind));
    return WaitForClaim();
}

void PopupEndLiveIceCream::OnClaimed() {
    // Read from the session again, so the mode must stay unchanged between the opening and the
    // claim for both steps to name the same live.
    const IceCreamType kind = GameDataManager::getInstance().m_MakeIceCreamMode;
    TrackLiveStep(LiveLocationOf(kind), LiveStep::LiveReward);
    // Opening logs a journey step for every kind, the claim only for a cone.
    if (kind == IceCreamType::Cone) GameTracking::Track_JourneyStep(kind, "LiveReward");
}

}  // namespace scoop
