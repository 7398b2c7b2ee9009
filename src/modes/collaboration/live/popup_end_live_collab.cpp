/*
 * Shows the reward of a shared live and books the play: the award, the daily quest, the last mode
 * and the play count. All this happens in Open before the task for the claim is returned, and the
 * claim itself adds just one tracking step.
 */
#include "modes/collaboration/live/popup_end_live_collab.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "live/session/live_tracking.hpp"

namespace scoop {
namespace {

// Read anew at each call, at the opening and again at the claim. Both steps name the same location
// only if the mode stays unchanged in between.
GameEnums::LiveLocation Location() { return LiveLocationOf(GameDataManager::getInstance().m_MakeIceCreamMode, true); }

}  // namespace

PopupEndLiveCollab::PopupEndLiveCollab() {
    m_Terms.interstitialPlacement = "PopupEndLiveCollab";
    m_Terms.keepsFollowerGain = true;
}

Task<BaseRewardResponse> PopupEndLiveCollab::Open(const Picture& screenShot) {
    const std::string mode = EnumName(GameEnums::GameMode::Collaboration);
    ShowIceCreamReward(mode, screenShot);
    TrackLiveStep(Location(), LiveStep::EndLive);
    InGameManager::TIME_END_MUKBANG = Time::Now();

    DBGameData& gameData = DBHelper::GameData();
    AwardUtils::RecordAward(gameData, GameAchievementVariable::PlayCollab);
    DailyQuestManager::getInstance().RecordAddQuest(gameData, DailyQuestType::PlayCollab, 1);
    gameData.data.last_mode_play = mode;
    CountPlay(mode, EnumName(Location()));
    return WaitForClaim();
}

void PopupEndLiveCollab::OnClaimed() { TrackLiveStep(Location(), LiveStep::LiveReward); }

}  // namespace scoop
