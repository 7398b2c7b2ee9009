/*
 * Fills the career popup from the saved player data each time it opens. Show runs the awards, the
 * rank and the remaining texts in turn, and none of the three relies on another. Awake observes
 * just the name, so a rename made on top of the popup shows at once, while the level, bar and
 * followers are read again on the next Show.
 */
#include "home/profile/popup_profile.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "foundation/utils/device_utils.hpp"
#include "home/awards/award_item.hpp"
#include "home/profile/player_info_panel.hpp"
#include "home/profile/popup_rename.hpp"
#include "home/ranks/popup_achievement.hpp"
#include "home/ranks/rank_texts.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/game_utils.hpp"

namespace scoop {
namespace {

char GroupSeparator(const std::string& language) {
    for (const char* code : {"pt", "es", "de", "it", "id", "tr", "vn"})
        if (language == code) return '.';
    return language == "fr" || language == "ru" ? ' ' : ',';
}

}  // namespace

std::string PopupProfile::ConvertNumberToStringWithDots(std::int64_t number) {
    std::string text = std::to_string(number);
    const char separator = GroupSeparator(MyUtils::GetLanguageCode());
    // Here at is a place counted from the left: 1234567 gets marks at 4 and then 1, giving
    // 1,234,567 with a comma. For -123456 the loop stops at 1, so none follows the minus sign.
    // std::ssize is signed, so a text of up to three characters starts at zero or below and is
    // left whole.
    for (auto at = std::ssize(text) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, 1, separator);
    return text;
}

void PopupProfile::Awake() {
    // A copy that fails to claim the instance must not observe, or it would react to renames too.
    if (!ClaimInstance()) return;
    NotificationCenter::DefaultCenter().AddObserver(NotificationKey::OnChangeUsername, this,
                                                    &PopupProfile::OnChangeUsername);
}

void PopupProfile::Show() {
    SingletonPopup::Show();
    PopulateAwardData();
    SetAchievement();
    UpdateUI();
}

void PopupProfile::PopulateAwardData() {
    std::vector<AwardItemGridModel> cells;
    for (const AwardDataModel& award : GameDataManager::GetAwardDataModels())
        cells.push_back(AwardItemGridModel::Of(award));
    m_AwardAdapter->SetItems(std::move(cells));
}

void PopupProfile::SetAchievement() {
    const auto* reached = GameDataManager::GetCurrentFollowAchievement(DBHelper::GameData().follower);
    // Without a reached rank the name and badge keep what they showed before.
    if (!reached) return;
    m_AchievementRankName->SetText(RankName(reached->rank));
    GameUtils::GetAchievementIcon(reached->rank, iconFollower->GetNode());
}

void PopupProfile::UpdateUI() {
    m_FollowerGainTxt->SetText(ConvertNumberToStringWithDots(DBHelper::GameData().follower));
    DressStreamer(*m_Character, PlayerSkin());
    RestartIdle(*m_Character);
    OnChangeUsername();
    txtLevel->SetText(std::to_string(DBHelper::GameData().level));
    progressBar->fillAmount = LevelProgress();
}

void PopupProfile::OnChangeUsername() { txtName->SetText(DBHelper::GetPlayer()->username); }

void PopupProfile::OnClickAchievement() { PopupAchievement::getInstance().Show(); }

void PopupProfile::OnClickChangeUsername() { PopupRename::getInstance().Show(); }

}  // namespace scoop
