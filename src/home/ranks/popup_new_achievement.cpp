/*
 * Announces the rank that the saved follower count now gives, and reports back through m_Left,
 * whose task OpenAsync returns. Both buttons complete it before the popup is removed. ClickOk may
 * then ask for a rating, while ClickOpenList opens the list of ranks.
 */
#include "home/ranks/popup_new_achievement.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "home/ranks/player_achievement_panel.hpp"
#include "home/ranks/rank_texts.hpp"
#include "shell/game_utils.hpp"
#include "shell/prompts/popup_rate.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<bool> PopupNewAchievement::OpenAsync() {
    PopupNewAchievement& popup = getInstance();
    popup.Show();
    SoundConfig::getInstance().PlaySoundSuccess_2();
    // Without a current rank the text and the badge are left as they are.
    if (const auto* reached = GameDataManager::GetCurrentFollowAchievement(DBHelper::GameData().follower)) {
        popup.txtNewAchievement->SetText(ProfileText("new_achievement", RankName(reached->rank)));
        GameUtils::GetAchievementIcon(reached->rank, popup.achievementBadge->GetNode());
    }
    return popup.m_Left.GetTask();
}

void PopupNewAchievement::ClickOk() {
    m_Left.Complete(true);
    RemovePopup();
    if (PopupRate::CheckShouldShow()) PopupRate::getInstance().ShowRate();
}

void PopupNewAchievement::ClickOpenList() {
    m_Left.Complete(true);
    PlayerAchievementPanel::OpenRankList();
    RemovePopup();
}

}  // namespace scoop
