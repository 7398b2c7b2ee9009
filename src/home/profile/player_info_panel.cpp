/*
 * Fills the home screen's player card and keeps it current. UpdateUI redraws everything from the
 * saved data, and the smaller methods refresh one piece. The observers are added in Awake, so
 * messages can also arrive while the card is inactive; OnEnable runs UpdateUI and makes up for
 * what was skipped.
 */
#include "home/profile/player_info_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/game_scene.hpp"
#include "home/profile/popup_profile.hpp"
#include "home/profile/popup_rename.hpp"
#include "home/settings/popup_settings.hpp"
#include "live/streamer/streamer_rig.hpp"

namespace scoop {

float LevelProgress() {
    const DBGameData& gameData = DBHelper::GameData();
    const PlayerLevel* row = GameDataManager::GetPlayerLevelConfig(gameData.level);
    // A row whose exp_need is 0 also counts as full, which keeps the division from being by zero.
    return row && row->exp_need > 0 ? gameData.exp / row->exp_need : 1;
}

void PlayerInfoPanel::Awake() {
    instance = this;
    auto& messages = NotificationCenter::DefaultCenter();
    messages.AddObserver(NotificationKey::OnChangeUsername, this, &PlayerInfoPanel::OnChangeUsername);
    for (const char* name :
         {GameEvent::EVENT_LOCALIZE_CHANGE, GameEvent::EVENT_LEVEL_CHANGE, NotificationKey::OnChangeSkin})
        messages.AddObserver(name, this, &PlayerInfoPanel::UpdateUI);
    auto& inGame = IngameNotificationCenter::DefaultCenter();
    // The level is observed at both centres, so a change posted through either one refreshes the
    // card.
    inGame.AddObserver(GameEvent::EVENT_LEVEL_CHANGE, this, &PlayerInfoPanel::UpdateUI);
    inGame.AddObserver(GameEvent::EVENT_EXP_CHANGE, this, &PlayerInfoPanel::PlayExpUpAnim);
}

void PlayerInfoPanel::UpdateUI() {
    OnChangeUsername();
    txtLevel->SetText(fmt::format("{} {}",
                                  LanguageUtils::GetLocalizeString("level_short", "Lv", LanguageCategory::Common),
                                  DBHelper::GameData().level));
    UpdateProgressBar();
    DressStreamer(*m_Portrait, PlayerSkin());
    RestartIdle(*m_Portrait);
}

void PlayerInfoPanel::UpdateProgressBar() { progressBar->fillAmount = LevelProgress(); }

void PlayerInfoPanel::OnChangeUsername() { txtName->SetText(DBHelper::GetPlayer()->username); }

void PlayerInfoPanel::PlayExpUpAnim(const NotificationData& data) {
    // With after_exp 30 and goal_exp 120 the bar moves to 0.25 in half a second. An inactive card
    // skips this, as OnEnable sets the bar outright.
    if (IsActive()) tween::Fill(progressBar, data.Get<float>("after_exp") / data.Get<float>("goal_exp"), 0.5f);
}

void PlayerInfoPanel::OnClick() {
    // The card reacts just while the player is on the home screen; the rename button has no such
    // condition.
    if (GameScene::IsOnHome()) PopupSettings::getInstance().Show();
}

void PlayerInfoPanel::OnClickProfile() {
    if (GameScene::IsOnHome()) PopupProfile::getInstance().Show();
}

void PlayerInfoPanel::OnClickChangeUsername() { PopupRename::getInstance().Show(); }

}  // namespace scoop
