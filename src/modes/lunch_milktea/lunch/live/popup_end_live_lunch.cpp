/*
 * Ends a lunch live with its reward popup. Opening it shows the reward, reports how long the live
 * ran, records the play for achievements and quests, and returns the task that waits for the
 * claim. The end time is kept in InGameManager, shared with the claim handler, which measures from
 * it.
 */
#include "modes/lunch_milktea/lunch/live/popup_end_live_lunch.hpp"

#include "data/db_helper.hpp"
#include "data/game_enums.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/rewards/award_utils.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"

namespace scoop {

PopupEndLiveLunch::PopupEndLiveLunch() {
    m_Terms = {.reason = "end_live_lunch",
               .multipliedReason = "end_live_lunch_multiply_{0}",
               .videoPlacement = "end_live_lunch_multiply",
               .interstitialPlacement = "PopupEndLiveLunch",
               .closeDelay = 1};
}

Task<BaseRewardResponse> PopupEndLiveLunch::Open(const Picture& screenShot) {
    const std::string mode = EnumName(GameEnums::GameMode::Lunch);
    ShowReward(m_BaseRewardGold, mode, screenShot);
    // Must be set before the claim, since OnClaimed subtracts it. With a live begun at 100, ended
    // at 160 and claimed at 172, EndLive reports 60 seconds and LiveReward 12.
    InGameManager::TIME_END_MUKBANG = Time::Now();
    LunchTracking::TrackStep(Tracking_LunchStep::EndLive, Time::Now() - InGameManager::TIME_BEGIN_MUKBANG);
    AwardUtils::RecordAward(DBHelper::GameData(), GameAchievementVariable::PlayLunch);
    DailyQuestManager::getInstance().RecordAddQuest(DBHelper::GameData(), DailyQuestType::PlayLunch, 1);
    CountPlay(mode);
    return WaitForClaim();
}

std::string PopupEndLiveLunch::FollowerText() const {
    return StringUtils::Replace(LanguageUtils::GetLocalizeShort("count_followers", LanguageCategory::Supermarket),
                                "{value}", std::to_string(follower_gain));
}

// Reports its step while the first-journey flag still stands, then clears it.
void PopupEndLiveLunch::OnClaimed() {
    LunchTracking::TrackStep(Tracking_LunchStep::LiveReward, Time::Now() - InGameManager::TIME_END_MUKBANG);
    InGameManager::IS_FIRST_JOURNEY = false;
}

}  // namespace scoop
