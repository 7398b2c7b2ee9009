/*
 * Runs a visit to the canteen by switching between four panels: tray, food menu, drink and live.
 * Show begins the visit with the tray, and ResetGame begins a further meal right at the menu; both
 * go through BeginMeal, which sets the mode, the sound, the header and the goal. The steps between
 * panels hide the one being left before the next one starts. AddToSummary gathers the rewards
 * along the way, and Hide takes them home.
 */
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/in_game_manager.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_drink_panel.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"
#include "modes/lunch_milktea/lunch/lunch_take_tray_panel.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_take_food_panel.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

// The menu is set up only if this popup becomes the instance; one that fails the claim leaves its
// panel alone.
void PopupLunch::Awake() {
    // It belongs to the scene that opened it.
    if (ClaimInstance(false)) m_MenuPanel->InitPanel();
}

void PopupLunch::Show() {
    SingletonPopup::Show();
    // A new visit must not bring home the rewards of an earlier one.
    m_AfterPlayResponse.reset();
    BeginMeal();
    LunchTracking::TrackStep(Tracking_LunchStep::Enter_Lunch, 0);
    m_TakeTray->Show();
    // BeginMeal has hidden the drink and the live, so with the menu gone too, the tray's panel is
    // alone.
    m_MenuPanel->HidePanel();
}

void PopupLunch::ResetGame() {
    BeginMeal();
    // A further meal skips the walk for the tray, but its funnel still gets the first two steps,
    // with a time of 0.
    LunchTracking::TrackFunnel(Tracking_LunchStep::Enter_Lunch, 0);
    LunchTracking::TrackFunnel(Tracking_LunchStep::TakeTray, 0);
    ToMenuPanel();
}

void PopupLunch::ExpectMenu() {
    // Longer than a reward is usually looked at.
    constexpr float kKeptSeconds = 20;
    Renderer::Expect(m_MenuPanel->GetNode(), kKeptSeconds);
}

void PopupLunch::ResetPopup() { UIHeader::getInstance().ShowBtnSettings(false); }

void PopupLunch::BeginMeal() {
    ResetPopup();
    GameDataManager::getInstance().m_GameMode = GameEnums::GameMode::Lunch;
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();
    m_DrinkPanel->HidePanel();
    m_LivePanel->HidePanel();
    SoundConfig::getInstance().PlayMusicSupermarket();
    SoundConfig::getInstance().PlayBGNoise(0.5f);
    UIHeader::getInstance().Show();
    LunchUtils::CheckLunchGoal();
}

void PopupLunch::ToMenuPanel() {
    m_TakeTray->HidePanel();
    m_MenuPanel->ShowPanel();
}

void PopupLunch::ToDrinkPanel() {
    m_MenuPanel->HidePanel();
    m_DrinkPanel->ShowPanel();
}

void PopupLunch::ToLivePanel() {
    // The player may have confirmed quitting while the transition came in.
    if (!IsShowing()) return;
    m_DrinkPanel->HidePanel();
    m_LivePanel->StartMukbang();
}

void PopupLunch::AddToSummary(const BaseRewardResponse& reward) {
    // The summary is made even for a reward without data, so that its presence tells that a meal
    // was claimed.
    if (!m_AfterPlayResponse) m_AfterPlayResponse.emplace(BaseRewardData());
    if (!reward.data) return;
    BaseRewardData& summary = *m_AfterPlayResponse->data;  // NOLINT(bugprone-unchecked-optional-access): made with it
    // Followers add up and flags stick: 120 and then 80 make 200, and a level gained in the first
    // meal survives a second one without any.
    summary.follower += reward.data->follower;
    summary.is_next_achievement |= reward.data->is_next_achievement;
    summary.is_next_level |= reward.data->is_next_level;
}

}  // namespace scoop
