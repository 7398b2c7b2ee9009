/*
 * Shows how a versus match ended and works out the gold for it. Open() sets the result, fills the
 * screen, reports the match to analytics and the daily quests, and returns a task that the match
 * controller waits on. The shared claim flow comes from the base popup, which gets its keys and
 * placements from the terms set in the constructor.
 */
#include "live/versus/popup_end_live_pk.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

PopupEndLivePK::PopupEndLivePK() : goldMultiplier(MyFirebase::GetRemoteConfigFloat("pk_gold_multiplier", 2)) {
    m_Terms = {.expKey = "complete_exp_pk",
               .reason = "end_live_pk",
               .multipliedReason = "end_live_pk_multiply",
               .videoPlacement = "end_live_pk_multiply",
               .interstitialPlacement = "PopupEndLivePK"};
}

// The result is stored first because ShowResult() and OnClaimed() read it. With the default
// amounts, a win with perfect toppings pays 500 + 100 = 600 and a loss with them 350.
Task<BaseRewardResponse> PopupEndLivePK::Open(bool won, int myView, int enemyView, int pressTime) {
    using Remote = TravinFirebase_RemoteConfig;
    result = won;
    m_BaseRewardGold = won ? Remote::GetConfigInt("pk_win_gold", 500) : Remote::GetConfigInt("pk_lose_gold", 250);
    if (GameDataManager::PERFECT_TOPPING) m_BaseRewardGold += Remote::GetConfigInt("ice_cream_perfect_pk_bonus", 100);
    ShowResult(myView, enemyView);
    // The base gold has to be final by now, with the topping bonus in it, since this is the amount
    // offered to the player.
    ShowReward(m_BaseRewardGold, EnumName(GameDataManager::getInstance().m_GameMode));
    m_MultipliedGoldTxt->SetText(std::to_string(MultipliedGold()));

    GameTracking::Track_LiveStream(EnumName(GameEnums::LiveLocation::PK), 4, 5, "",
                                   Time::Now() - InGameManager::TIME_START_LIVE, false);
    TrackPKStep(Tracking_PKStep::EndLive, won, pressTime);
    DailyQuestManager::getInstance().RecordAddQuest(DBHelper::GameData(), DailyQuestType::PlayPK, 1);
    CountPlay(EnumName(GameEnums::GameMode::PK));
    return WaitForClaim();
}

// Takes the winner from the stored result and not from the two view counts, which are only
// displayed.
void PopupEndLivePK::ShowResult(int myView, int enemyView) {
    m_WinAnimation->SetSkin(result ? "Win" : "Lose");
    PlayEntrance(*m_WinAnimation);
    m_ResultTxt->SetText(LanguageUtils::GetLocalizeShort(result ? "win" : "lose", LanguageCategory::PK));
    m_CrownMe->SetActive(result);
    m_CrownEnemy->SetActive(!result);
    ShowContestants();
    m_MyView->SetText(std::to_string(myView));
    m_EnemyView->SetText(std::to_string(enemyView));
}

}  // namespace scoop
