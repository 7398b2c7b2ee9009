/*
 * Gives each home button its destination, and some their own badge or visibility. The base class's
 * OnClick checks the lock before it calls Open, so the Open methods here make no lock test of
 * their own. Lunch, the part-time job and PK open as callbacks of a screen transition, and milktea
 * loads a scene.
 */
#include "home/buttons/feature_buttons.hpp"

#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "data/quests/daily_quest_manager.hpp"
#include "engine/rig/rig.hpp"
#include "home/daily_login/popup_daily_login.hpp"
#include "home/daily_quest/popup_daily_quest.hpp"
#include "home/game_scene.hpp"
#include "home/lucky_wheel/lucky_wheel_manager.hpp"
#include "home/lucky_wheel/popup_lucky_wheel.hpp"
#include "home/main_home_panel.hpp"
#include "live/versus/popup_pk.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "modes/lunch_milktea/milktea/milktea_scene.hpp"
#include "modes/supermarket_parttime/parttime/popup_part_time_job.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/startup/my_scene_manager.hpp"
#include "shop/shelves/popup_shop.hpp"

namespace scoop {
namespace {

// The action is handed on, so the popup is fetched when the transition runs it, not at the tap.
void OpenBehindTransition(Action open) { PopupScreenTransition::getInstance().Show(1, std::move(open)); }

}  // namespace

void GlowingFeatureButton::OnUnlockedState(bool isUnlocked) {
    m_NotiAnim->SetAnimation(0, isUnlocked ? "noti" : "idle", true);
}

void ButtonCollaboration::Open() { GameScene::OpenCollaboration(); }

void ButtonDailyLogin::UpdateUI() {
    // Returns before the base UpdateUI, which could show the button again. This path leaves
    // m_HiddenByLevel alone; while that is false, a level change does not revive the hidden
    // button.
    if (DBHelper::Progress().daily_login_count >= DailyLoginManager::kDays) return Hide();
    HomeFeatureButton::UpdateUI();
}

void ButtonDailyLogin::Open() { PopupDailyLogin::getInstance().Show(); }

bool ButtonDailyLogin::HasNotice() const { return !DailyLoginManager::getInstance().IsClaimTodayReward(); }

void ButtonDailyQuest::Open() { PopupDailyQuest::getInstance().Show(); }

bool ButtonDailyQuest::HasNotice() const { return DailyQuestManager::getInstance().ShouldShowNotice(); }

void ButtonDecoration::Open() {
    if (GameScene::instance) GameScene::instance->OnClickDecoration();
}

void ButtonLuckyWheel::OnClick() {
    // Elsewhere the tap ends here, before the base class could show the unlock message or log the
    // click.
    if (GameScene::IsOnHome()) HomeFeatureButton::OnClick();
}

void ButtonLuckyWheel::Open() { PopupLuckyWheel::getInstance().Show(); }

bool ButtonLuckyWheel::HasNotice() const { return LuckyWheelManager::getInstance().CanSpinFree(); }

void ButtonLunch::Open() {
    OpenBehindTransition([] { PopupLunch::getInstance().Show(); });
}

void ButtonMilktea::Open() { MySceneManager::LoadScene(MilkteaScene::kName, true); }

void ButtonPartTimeJob::Open() {
    OpenBehindTransition([] { PopupPartTimeJob::getInstance().Show(); });
}

void ButtonPK::Open() {
    OpenBehindTransition([] { PopupPK::getInstance().Show(); });
}

void ButtonShop::Open() {
    PopupShop::getInstance().Show();
    // An entry of its own, besides the icon click that OnClick logs after Open.
    MyPartnerSDK::LogOpenShop("HomeFeatureButton");
}

void ButtonSupermarket::Open() {
    const Ref<GameScene> scene = GameScene::instance;
    // The scene is tested before it is asked about the intro. The home screen is restored before
    // the popup opens; if any of the three conditions fails, the popup opens straight away.
    if (GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST && scene && scene->ShowIntro()) {
        scene->RestoreAfterIntro();
        scene->m_MainHomePanel->ShowAllBtnLeft();
        scene->m_MainHomePanel->m_FirstHandTutBtnSupermarket->SetActive(false);
    }
    PopupSupermarket::getInstance().Show();
}

}  // namespace scoop
