// What the home screen shows by itself, and in which order.

#include "content/game_features_utils.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "data/user_data.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/utils/node_utils.hpp"
#include "home/awards/popup_new_award.hpp"
#include "home/buttons/home_offers.hpp"
#include "home/daily_login/daily_login_manager.hpp"
#include "home/daily_quest/popup_daily_quest.hpp"
#include "home/game_scene.hpp"
#include "home/main_home_panel.hpp"
#include "home/ranks/popup_follower_gain.hpp"
#include "home/ranks/popup_new_achievement.hpp"
#include "home/ranks/popup_next_achievement.hpp"
#include "home/unlock/force_tut_panel.hpp"
#include "home/unlock/popup_unlock_new_feature.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/prompts/popup_player_level_up.hpp"

namespace scoop {

// Each popup is awaited before the next one opens, in the order level, followers, achievement, so
// they don't stack. A response without data skips all three and goes straight to the award check.
Task<> GameScene::AfterLevelProcess(BaseRewardResponse response) {
    if (const auto& reward = response.data) {
        if (reward->is_next_level) {
            co_await PopupPlayerLevelUp::OpenAsync(DBHelper::GameData().level, reward->old_level);
            // Posted only after the level popup has been awaited, so listeners react to the new
            // level once the player has seen it.
            IngameNotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_LEVEL_CHANGE);
        }
        if (reward->follower > 0)
            co_await PopupFollowerGain::OpenAsync(DBHelper::GameData().follower, reward->follower);
        if (reward->is_next_achievement) co_await PopupNewAchievement::OpenAsync();
    }
    // Not awaited, so whoever awaits this method resumes without waiting for the award check.
    CheckNewAward();
}

Task<> GameScene::CheckNewAward() { return AwardUtils::CheckNewAward(); }

bool GameScene::CheckAndShowDailyLogin() {
    DailyLoginManager& calendar = DailyLoginManager::getInstance();
    if (!calendar.CanForceShowDailyLogin()) return false;
    calendar.ShowDailyLogin();
    return true;
}

bool GameScene::CheckAndShowDailyQuest() {
    if (!DailyQuestManager::getInstance().CanForceShowDailyQuestPanel()) return false;
    PopupDailyQuest::getInstance().Show();
    return true;
}

bool GameScene::CheckAndShowNextAchivement() { return PopupNextAchievement::TryShow(); }

void GameScene::OnHidePopup() {
    if (IsOnHome()) CheckPromptsAfter(0.5f);
}

// The flag goes up at once rather than in the callback, so MayLeaveHome already refuses during the
// wait.
void GameScene::CheckPromptsAfter(float realSeconds) {
    isCheckingUnlockFeature = true;
    CallFuncDelay::CallFunc(realSeconds, true, Guard([this] {
                                isCheckingUnlockFeature = false;
                                CheckNewFeaturesUnlock();
                            }));
}

// Opens at most one prompt for each call, in order of importance: a due feature, the daily quest,
// the next achievement, the decoration hint, then an offer.
void GameScene::CheckNewFeaturesUnlock() {
    constexpr char kDecorationShownKey[] = "forced_decoration";
    // The player may have left home or another popup may have opened during the delay, so both are
    // tested here again.
    if (!IsOnHome() || PopupManager::Instance().GetVisiblePopupCount() > 0) return;
    // Only the first due feature is handled; the others wait for a later check.
    if (const auto due = GameFeaturesUtils::GetListNewFeatureUnlock(); !due.empty()) return StartUnlockFeature(due[0]);
    if (CheckAndShowDailyQuest()) return;

    const int playsNeeded = TravinFirebase_RemoteConfig::GetConfigInt("play_count_show_tut_deco", 3);
    // With the default of 3, completed plays 0 to 2 stop here. The achievement prompt is not even
    // tried before that.
    if (DBHelper::Progress().game_complete_count < playsNeeded || CheckAndShowNextAchivement()) return;
    if (UserData::GetDataInt(kDecorationShownKey) > 0) return m_MainHomePanel->m_Offers->PopUpIfDue();
    m_ForceTutPanel->Show(MyUtils::getChildObject(*m_UIHome, "DecorBtn"), Guard([this] { OnClickDecoration(); }));
    // Marked once shown, whether or not the player taps the button, so later checks go on to the
    // offers.
    UserData::SetDataInt(kDecorationShownKey, 1);
}

void GameScene::StartUnlockFeature(GameFeature gameFeature) {
    if (gameFeature == GameFeature::None) return;
    // This must come before the next check. A feature that stayed on the due list and has no popup
    // would make the two methods call each other without end.
    GameFeaturesUtils::SetUnlockFeature(gameFeature);
    if (GameFeaturesUtils::IsFeatureShowPopupUnlock(gameFeature))
        PopupUnlockNewFeature::Show(gameFeature, {});
    else
        CheckNewFeaturesUnlock();
}

}  // namespace scoop
